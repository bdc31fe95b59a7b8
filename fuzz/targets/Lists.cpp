// The text of a file list, and a script list, which is compressed in the same way and has only names for lines.

#include "Driver.h"
#include "resources/lists/FileList.h"
#include "resources/lists/ScriptList.h"

namespace vantor::fuzz {

void Run(ByteView input) {
    for (const FileListEntry& entry : FileList::Parse(AsText(input))) {
        const std::string line = FileList::FormatLine(entry);
        const std::vector<FileListEntry> again = FileList::Parse(line);
        Require(entry.fileSize >= 0 && again.size() == 1 && again[0].filePath == entry.filePath &&
                again[0].fileSize == entry.fileSize && again[0].crc == entry.crc);
    }
    ScriptList::Parse(input);
}

} // namespace vantor::fuzz
