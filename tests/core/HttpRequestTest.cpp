/*
 * Runs HttpRequest and FileUtils against a local canned server and temporary files. The requests
 * are routines on AppInterface's host, so nothing is heard until a test steps the engine, which
 * Await does. Both callbacks write to one list, which shows which of them ran and how often. The
 * file tests use the same callbacks, because the asynchronous read reports its failures in the log
 * as a request does.
 */
#include "core/io/HttpRequest.h"

#include "base/Error.h"
#include "core/AppInterface.h"
#include "core/io/FileUtils.h"
#include "engine/world/SceneObject.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"
#include "support/CannedHttpServer.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using testing::ElementsAre;

struct HttpRequestTest : testing::Test, test::TestEngine {
    // Requests are started through AppInterface and need an object to run on; without this binding
    // they could not start.
    HttpRequestTest() { AppInterface::BindTo(Host->GetTransform()); }

    bool Await(std::size_t count) {
        // An exact count, so a surplus callback in the same step does not pass for success.
        return StepUntil([&] { return Heard.size() == count; });
    }

    engine::Ref<engine::SceneObject> Host = engine::SceneObject::Create("host");
    test::CannedHttpServer Server;
    std::vector<std::string> Heard;
    HttpRequest::HttpSuccessCallBack OnSuccess = [this](const Bytes& body) { Heard.emplace_back(AsText(body)); };
    // The exclamation mark tells a failure from a body with the same text.
    HttpRequest::HttpFailCallBack OnFailure = [this](const std::string& error) { Heard.push_back("!" + error); };
};

TEST_F(HttpRequestTest, OneCallbackRunsAndAFailureIsLoggedByItsKind) {
    engine::WebForm form;
    form.AddField("pos", "1");
    const std::string nowhere = Server.GetUrl("/nowhere");
    HttpRequest::CreatePostRequest(Server.GetUrl("/echo"), form, OnSuccess, OnFailure);
    HttpRequest::CreatePostRequest(nowhere, form, OnSuccess, OnFailure);
    HttpRequest::CreateGetRequest(nowhere, OnSuccess, OnFailure);
    // Creating a request calls neither callback, even for an address that will fail.
    EXPECT_TRUE(Heard.empty());
    ASSERT_TRUE(Await(3));
    // The three requests are under way together and may finish in any order.
    EXPECT_THAT(Heard, testing::UnorderedElementsAre("pos=1", "!HTTP status 404", "!HTTP status 404"));
    // One post and one get failed at this address; one is logged as an error, the other as a
    // warning.
    for (const Severity severity : {Severity::Error, Severity::Warning})
        EXPECT_EQ(Logged.Count("Http Failed:" + nowhere + " \nMsg: HTTP status 404", severity), 1);
}

TEST_F(HttpRequestTest, GivesUpAfterFiveSecondsAndAStoppedRequestSaysNothing) {
    const double start = engine::Time::GetRealTime();
    // Stopped before a step is taken, so its answer "a" must never reach the list, where the
    // timeout stands alone.
    AppInterface::StopCoroutine(
        AppInterface::StartCoroutine(HttpRequest::CreateGetRequestItor(Server.GetUrl("/say/a"), OnSuccess, OnFailure)));
    HttpRequest::CreateGetRequest(Server.GetUrl("/stall"), OnSuccess, OnFailure);
    ASSERT_TRUE(Await(1));
    EXPECT_THAT(Heard, ElementsAre("!Timeout was reached"));
    // Slightly under five seconds, to leave room for the clock's and the timer's inaccuracy.
    EXPECT_GT(engine::Time::GetRealTime() - start, 4.9);

    engine::DestroyNow(Host);
    // With the host destroyed the request cannot be started, so the call itself throws instead of
    // using OnFailure.
    EXPECT_THROW(HttpRequest::CreateGetRequest("", OnSuccess, OnFailure), Error);
}

// Scripts and servers name these addresses; FileUtils is the client's own way to its files.
TEST_F(HttpRequestTest, EveryFormRefusesAnAddressOtherThanAWebOne) {
    const std::string path = App.Write("secret.txt", "secret");
    const std::string address = "file://" + path;
    engine::WebForm form;
    form.AddField("a", "1");
    HttpRequest::CreateGetRequest(address, OnSuccess, OnFailure);
    HttpRequest::CreatePostRequest(address, form, OnSuccess, OnFailure);
    AppInterface::StartCoroutine(HttpRequest::CreateGetRequestItor(path, OnSuccess, OnFailure));
    AppInterface::StartCoroutine(HttpRequest::CreatePostRequestItor("ftp://127.0.0.1/", form, OnSuccess, OnFailure));
    ASSERT_TRUE(Await(4));
    // The refusal arrives through the failure callback in a later step, the same for a file
    // address, a bare path and ftp.
    EXPECT_EQ(Heard, std::vector<std::string>(4, "!Only an http or https address can be requested"));
    EXPECT_EQ(Logged.Count("Http Failed:" + address + " \nMsg: Only an http or https address", Severity::Error), 1);
    EXPECT_EQ(Logged.Count("Http Failed:" + address + " \nMsg: Only an http or https address", Severity::Warning), 1);
}

TEST_F(HttpRequestTest, FilesAreReadByUrlByPathOrFromThePackage) {
    const std::string path = App.Write("packaged/a/b.txt", "text");
    // The relative name is looked up in the package; the others are used as they are.
    for (const std::string& address : {path, "file://" + path, {"a/b.txt"}, Server.GetUrl("/say/text")})
        EXPECT_EQ(FileUtils::GetFileDataString(address), "text") << address;
    // As a string a missing file reads as an empty JSON array, as bytes it is empty, and neither
    // is logged.
    EXPECT_EQ(FileUtils::GetFileDataString("missing"), "[]");
    EXPECT_TRUE(FileUtils::GetFileData("missing").empty());
    EXPECT_FALSE(Logged.Has("missing"));

    FileUtils::GetFileDataAsync(App / "missing", OnSuccess);
    FileUtils::GetFileDataAsync(path, OnSuccess);
    // The two reads may end in either order, so both the text and the warning are awaited.
    ASSERT_TRUE(StepUntil([&] { return !Heard.empty() && Logged.Count("Http Failed:", Severity::Warning) == 1; }));
    EXPECT_THAT(Heard, ElementsAre("text"));
}

TEST(FileUtils, CombinesPaths) {
    // An absolute second part replaces the first. A backslash does not count as a separator when
    // joining, so "a\" and "b\c" first become "a\/b\c" and then "a//b/c".
    const std::array<const char*, 3> cases[] = {{"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a", "/b", "/b"},
                                                {"", "b", "b"},    {"a", "", "a"},     {"a\\", "b\\c", "a//b/c"}};
    for (const auto& [first, second, joined] : cases)
        EXPECT_EQ(FileUtils::CombinePath(first, second), joined);
}

} // namespace
} // namespace vantor
