/*
 * Starts the file server on a folder of releases, reads the port from its output and fetches over
 * HTTP. A second server on that port must exit with 2, and SIGTERM must end the first with 0.
 */
#include "engine/web/WebRequest.h"
#include "support/Program.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <csignal>

namespace vantor {
namespace {

struct ServeTest : testing::Test, test::TestEngine {};

TEST_F(ServeTest, ServesItsFolderAloneKeepsItsPortToItselfAndStopsOnASignal) {
    App.Write("releases/android/versionx", "3");
    App.Write("secret", "hidden");
    test::Program server("vantor-serve", {App / "releases"});
    server.AwaitOutput("game server port");
    int port = 0;
    ASSERT_EQ(std::sscanf(server.GetOutput().c_str(), "update service: http://127.0.0.1:%d/", &port), 1);
    const auto get = [&](std::string_view path) {
        return engine::WebRequest::ReadNow(fmt::format("http://127.0.0.1:{}/{}", port, path), 60);
    };

    EXPECT_EQ(get("android/versionx?n=5"), ToBytes("3"));
    // The escapes spell ../, which would lead from releases to the secret beside it; the next
    // request tries its absolute path.
    EXPECT_FALSE(get("%2e%2e%2fsecret"));
    EXPECT_FALSE(get(App / "secret"));
    EXPECT_EQ(test::Program("vantor-serve", {App / "releases", "--port", std::to_string(port)}).Wait(), 2);

    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);
}

} // namespace
} // namespace vantor
