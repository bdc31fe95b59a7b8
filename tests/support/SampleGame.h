#pragma once

#include "base/Math.h"
#include "support/Program.h"
#include "support/TestClient.h"

namespace vantor::test {

/// The sample, packed by vantor-pack and playing in this process, where what it holds can be counted. It has a
/// vantor-serve to sign in to, and looks for no update. Whatever does not come about throws Error.
class SampleGame : public TestClient {
public:
    /// What a leak would make grow.
    struct Holdings {
        int objects = 0;
        int bundles = 0;
        int gpuObjects = 0;
    };

    /// Returns on the first screen.
    SampleGame(engine::DisplayMode display, int width, int height);

    /// Steps until the Lua expression is true.
    void Await(std::string_view condition);
    void Show(std::string_view screen);
    /// Taps the screen where the main camera sees that point.
    static void Tap(const Vec3& point);
    /// Through the Java side, and on to a new connection to the game server.
    void SignIn();
    /// Presses the key that has the scripts loaded anew, and returns on their first screen.
    void ReloadScripts();

    static Holdings GetHoldings();
    /// The same, after stepping until what was let go of has gone.
    Holdings SettleHoldings();

private:
    void AwaitScreen(std::string_view screen);

    TempFolder mServed;
    Program mServer;
};

} // namespace vantor::test
