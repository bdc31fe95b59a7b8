/*
 * Runs web requests against a canned local server and checks how each one ends: its result, its
 * error text and its body. Most cases go through Fetch, which steps the engine until the request
 * is done and keeps the result for the test to inspect. The rest hold a request themselves, to
 * look at the error, to drop it midway or to stop the web thread under it.
 */
#include "engine/web/WebRequest.h"

#include "engine/web/WebThread.h"
#include "support/CannedHttpServer.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace vantor::engine {
namespace {

struct WebRequestTest : testing::Test, test::TestEngine {
    /// The body, or "failed".
    std::string Fetch(const std::string& address, WebOptions options = {}) {
        // Lives only for this call, so the result is kept in the fixture and the body is returned
        // as a string of its own.
        const WebRequest request(address, std::move(options));
        EXPECT_TRUE(StepUntil([&] { return request.IsDone(); }));
        // The error text must be empty exactly when the request succeeded.
        EXPECT_EQ(request.GetError().empty(), request.HasSucceeded());
        Result = request.GetResult();
        return std::string(request.HasSucceeded() ? AsText(request.GetBody()) : "failed");
    }

    test::CannedHttpServer Server;
    WebResult Result = WebResult::InProgress;
};

struct Collector : DownloadHandler {
    bool ReceiveData(ByteView chunk) override {
        Received += AsText(chunk);
        // False makes the request abort and end as a DataProcessingError.
        return Accepts;
    }

    std::string Received;
    bool Accepts = true;
};

TEST_F(WebRequestTest, SucceedsOnlyWithAWholeBodyAndAGoodStatus) {
    EXPECT_EQ(Fetch(Server.GetUrl("/say/a b你")), "a b你");
    EXPECT_EQ(Fetch(Server.GetUrl("/moved")), "there");
    EXPECT_EQ(Fetch(Server.GetUrl("/nowhere")), "failed");
    // The server answered here, but with a bad status; the addresses in the loop below fail as
    // connections instead.
    EXPECT_EQ(Result, WebResult::ProtocolError);
    for (const std::string& address : {Server.GetUrl("/cut"), Server.GetUrl("/to-file"), std::string("http://")}) {
        EXPECT_EQ(Fetch(address), "failed") << address;
        EXPECT_EQ(Result, WebResult::ConnectionError) << address;
    }
    // The 0.05 ends this request. With default options the same address is still unfinished in the
    // stalled test below.
    EXPECT_EQ(Fetch(Server.GetUrl("/stall"), {0.05f, {}, {}}), "failed");

    // ReadNow returns the outcome directly, with no engine steps in between, and gives an empty
    // optional on failure.
    EXPECT_EQ(WebRequest::ReadNow(Server.GetUrl("/say/now"), 0), ToBytes("now"));
    EXPECT_FALSE(WebRequest::ReadNow(Server.GetUrl("/cut"), 0));
}

TEST_F(WebRequestTest, ReadsLocalFilesByTheirLiteralNames) {
    const WebOptions files{.readsFiles = true};
    const std::string path = App.Write("a b#c%20d?.txt", "content");
    EXPECT_EQ(Fetch(path, files), "content");
    EXPECT_EQ(Fetch("file://" + path, files), "content");
    // An empty file is a success with an empty body, unlike a missing file or a folder.
    EXPECT_EQ(Fetch(App.Write("empty", ""), files), "");
    EXPECT_EQ(Fetch(App / "missing", files), "failed");
    EXPECT_EQ(Fetch(App.GetPath(), files), "failed");
    EXPECT_EQ(Fetch(path, {.form = WebForm(), .readsFiles = true}), "failed");
}

// Scripts and servers name addresses, and a file or another protocol would hand them what the device holds.
TEST_F(WebRequestTest, OnlyAWebAddressIsRequestedUnlessFilesAreAskedFor) {
    const std::string path = App.Write("secret", "content");
    const std::string port = Server.GetUrl("").substr(std::string_view("http://127.0.0.1:").size());
    for (const std::string& address :
         {path, "file://" + path, "FILE://" + path, "ftp://127.0.0.1:" + port, "dict://127.0.0.1:" + port + "/d",
          "gopher://127.0.0.1:" + port + "/", std::string("data:text/plain,content"), "concat:" + path,
          " " + Server.GetUrl("/say/a"), std::string("secret")}) {
        const WebRequest request(address);
        EXPECT_TRUE(StepUntil([&] { return request.IsDone(); }));
        EXPECT_EQ(request.GetResult(), WebResult::ConnectionError) << address;
        // The text is checked as well as the result, since a request that was really sent and then
        // failed could also end as a ConnectionError.
        EXPECT_EQ(request.GetError(), "Only an http or https address can be requested") << address;
    }
    // The scheme is matched without regard to case: substr(4) drops "http" and "HTTP" takes its
    // place.
    EXPECT_EQ(Fetch("HTTP" + Server.GetUrl("/say/upper").substr(4)), "upper");
}

TEST_F(WebRequestTest, PostsTextsUrlEncodedAndBinariesAsMultipart) {
    WebForm form;
    EXPECT_EQ(Fetch(Server.GetUrl("/echo"), {0, form, {}}), "");
    form.AddField("a", "1&2=你");
    form.AddField("b", "");
    // & and = are escaped so that they cannot split the field, 你 becomes its three UTF-8 bytes,
    // and the empty field keeps its place.
    EXPECT_EQ(Fetch(Server.GetUrl("/echo"), {0, form, {}}), "a=1%262%3D%E4%BD%A0&b=");
    form.AddBinary("c", Bytes{'x', 0, 'y'});
    using namespace std::string_literals;
    // One binary turns the whole form into multipart, where values travel unescaped. The s suffix
    // keeps the zero byte; a plain literal would end at x.
    EXPECT_EQ(Fetch(Server.GetUrl("/echo"), {0, form, {}}), "a()=1&2=你;b()=;c(c.dat)=x\0y;"s);
}

TEST_F(WebRequestTest, AHandlerTakesTheBodyAndMayAbort) {
    const auto handler = std::make_shared<Collector>();
    // The handler has taken the bytes, so the request's own body stays empty.
    EXPECT_EQ(Fetch(Server.GetUrl("/say/piece"), {0, {}, handler}), "");
    EXPECT_EQ(handler->Received, "piece");
    handler->Accepts = false;
    EXPECT_EQ(Fetch(Server.GetUrl("/stall"), {0, {}, handler}), "failed");
    EXPECT_EQ(Result, WebResult::DataProcessingError);
}

TEST_F(WebRequestTest, AStalledRequestHoldsUpNothingAndCanBeDroppedOrStopped) {
    const auto handler = std::make_shared<Collector>();
    // An optional, so that the request can be destroyed while it is still running.
    std::optional<WebRequest> dropped(std::in_place, Server.GetUrl("/stall"), WebOptions{0, {}, handler});
    const WebRequest stopped(Server.GetUrl("/stall"));
    ASSERT_TRUE(StepUntil([&] { return dropped->GetDownloadedBytes() == 10; }));
    EXPECT_EQ(Fetch(Server.GetUrl("/say/meanwhile")), "meanwhile");

    dropped.reset();
    // The request shares ownership of the handler. A count of one means that nothing of the
    // dropped request still holds it, which may take some steps.
    EXPECT_TRUE(StepUntil([&] { return handler.use_count() == 1; }));
    EXPECT_FALSE(stopped.IsDone());
    WebThread::Get().Stop();
    // Stop ends the pending request without a further step, and the next Fetch shows that requests
    // work again afterwards.
    EXPECT_EQ(stopped.GetResult(), WebResult::ConnectionError);
    EXPECT_EQ(Fetch(Server.GetUrl("/say/again")), "again");
}

} // namespace
} // namespace vantor::engine
