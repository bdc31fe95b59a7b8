#pragma once

#include "engine/java/JavaSide.h"

#include <functional>
#include <memory>

namespace vantor::engine {

/// The two roads between the game and its Java side: calls out, and text messages back.
class Java {
public:
    using Receiver = std::function<void(const std::string& message)>;

    /// The desktop stand-in, unless another has been set.
    static JavaSide& GetSide();
    static void SetSide(std::unique_ptr<JavaSide> side);

    /// Queues a message for the start of the next frame. Safe on any thread.
    static void Post(std::string message);

    /// Messages wait while there is no receiver.
    static void SetReceiver(Receiver receiver);

    /// For the engine: hands the waiting messages over, oldest first.
    static void DeliverMessages();
    /// For the engine: drops the side, the receiver and the waiting messages.
    static void Reset();
};

} // namespace vantor::engine
