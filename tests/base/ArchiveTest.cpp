// The files in data/ were made with the zip and bzip2 programs.

#include "base/BZip2.h"
#include "base/Files.h"
#include "base/ZipReader.h"
#include "base/ZipWriter.h"
#include "support/ProjectPaths.h"

#include <gmock/gmock.h>

#include <cstring>

namespace vantor {
namespace {

using testing::ElementsAre;

Bytes Fixture(const std::string& name) {
    return ReadFile(test::SourcePath("tests/base/data/" + name)).value();
}

TEST(BZip2, ReadsJoinedStreamsOfAnotherToolAndItsOwn) {
    // bzip2 streams may follow one another in a file, and the decoder has to go on after the first
    // one ends.
    EXPECT_EQ(AsText(DecompressBZip2(Fixture("lines.bz2"))), "first line\nsecond line\n");
    for (const std::size_t size : {0, 1, 2'000'000})
        EXPECT_EQ(DecompressBZip2(CompressBZip2(Bytes(size, 7))), Bytes(size, 7));
    // Even an empty stream has the full header, whose digit gives the block size.
    EXPECT_TRUE(AsText(CompressBZip2({})).starts_with("BZh9"));
}

TEST(BZip2, RefusesCutDamagedAndOversizedStreams) {
    Bytes stream = CompressBZip2(Bytes(1000, 7));
    // Every shorter beginning must be refused, the empty one included, rather than give what could
    // be decoded so far.
    for (std::size_t length = 0; length < stream.size(); ++length)
        EXPECT_THROW(DecompressBZip2(ByteView(stream).first(length)), Error) << length;
    // The limit itself is still allowed: 1000 bytes pass at 1000 and fail at 999.
    EXPECT_EQ(DecompressBZip2(stream, 1000).size(), 1000);
    EXPECT_THROW(DecompressBZip2(stream, 999), Error);
    // After 4 bytes of stream header and 6 of block mark come the 4 of the block's checksum, so
    // byte 11 spoils the checksum and leaves the data readable.
    stream[11] ^= 1;
    EXPECT_THROW(DecompressBZip2(stream), Error);
    EXPECT_THROW(DecompressBZip2(AsBytes("plain text")), Error);
}

TEST(Zip, ReadsArchivesOfAnotherTool) {
    const ZipReader plain(Fixture("plain.zip"));
    EXPECT_THAT(plain.GetNames(), ElementsAre("ui/", "ui/Panel.lua", "文本.txt"));
    // Names are found whatever their case, but only by the whole path, as the next line shows.
    EXPECT_EQ(plain.Find("UI/panel.LUA"), 1);
    EXPECT_FALSE(plain.Find("Panel.lua"));
    EXPECT_EQ(plain.Read(1).size(), 600);
    EXPECT_EQ(AsText(plain.Read(2)), "你好");

    EXPECT_EQ(ZipReader(Fixture("locked.zip"), "sesame").Read(0), plain.Read(1));
    EXPECT_THROW(ZipReader(Fixture("locked.zip"), "wrong").Read(0), Error);
    EXPECT_THROW(ZipReader(Fixture("locked.zip")).Read(0), Error);
    EXPECT_THROW(ZipReader{Bytes()}, Error);
    // The text is longer than the 22 bytes of the smallest archive, so it cannot be refused for
    // its length alone.
    EXPECT_THROW(ZipReader{ToBytes("not an archive, though long enough for one")}, Error);
}

TEST(Zip, WritesTheSameBytesInEveryTimeZone) {
    const std::vector<ZipEntry> entries = {{"a/", {}}, {"a/空", {}}, {"a/b", Bytes(5'000'000, 1)}};
    const Bytes archive = WriteZip(entries);
    // Bytes 10 to 13 of the first header hold the time and then the date, low byte first. 0x0021
    // is day 1 plus month 1 times 32, with year 0 standing for 1980.
    EXPECT_THAT(ByteView(archive).subspan(10, 4), ElementsAre(0, 0, 0x21, 0)) << "midnight of 1 January 1980";
    // Moves the process to another zone, where a writer that used local time would give other
    // bytes.
    setenv("TZ", "CST-8", 1);
    tzset();
    EXPECT_EQ(WriteZip(entries), archive);

    for (const std::string password : {"", "sesame"}) {
        const ZipReader reader(WriteZip(entries, password), password);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(reader.GetNames().at(i), entries[i].name);
            EXPECT_EQ(reader.Read(i), entries[i].content);
        }
    }
    EXPECT_THROW(ZipReader(WriteZip(entries, "sesame")).Read(2), Error);
    EXPECT_TRUE(ZipReader(WriteZip({})).GetNames().empty());
    EXPECT_THROW(WriteZip(std::vector<ZipEntry>{{"twice", {}}, {"twice", {}}}), Error);
}

TEST(Zip, TrustsNoStatedSizeAndGivesNoDamagedContent) {
    const Bytes content(1000, 7);
    const Bytes archive = WriteZip(std::vector<ZipEntry>{{"a", content}});
    EXPECT_THROW(ZipReader(archive).Read(0, 999), Error);

    // Every field in turn, the sizes among them, claims nearly 4 GB or nothing.
    for (const std::uint32_t claim : {0xF0000000u, 0u}) {
        // Moving on by single bytes reaches fields at odd offsets too, and also writes across two
        // neighbouring fields.
        for (std::size_t at = 0; at + sizeof claim <= archive.size(); ++at) {
            Bytes damaged = archive;
            std::memcpy(&damaged[at], &claim, sizeof claim);
            try {
                // A damaged archive may fail with Error, list no entries or give the exact
                // content, but nothing else. The bound on the capacity shows that memory was not
                // set aside for the claimed size.
                if (const ZipReader reader(damaged); !reader.GetNames().empty()) {
                    const Bytes read = reader.Read(0);
                    EXPECT_EQ(read, content) << at;
                    EXPECT_LT(read.capacity(), 5'000'000) << at;
                }
            } catch (const Error&) {
            }
            // Block by block, what has been handed over is only whole once no error came.
            try {
                // The same rule for reading in blocks: if no Error ends it, the joined blocks must
                // equal the content.
                if (const ZipReader reader(damaged); !reader.GetNames().empty()) {
                    Bytes blocks;
                    reader.ReadInBlocks(
                        0, [&](ByteView block) { blocks.insert(blocks.end(), block.begin(), block.end()); });
                    EXPECT_EQ(blocks, content) << at;
                }
            } catch (const Error&) {
            }
        }
    }
}

} // namespace
} // namespace vantor
