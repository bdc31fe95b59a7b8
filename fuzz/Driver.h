#pragma once

#include "base/Bytes.h"
#include "base/Error.h"
#include "support/TestClient.h"

/// What the fuzz targets share. A reader may refuse its input with an Error or a log line. Anything else is a finding:
/// another exception, a sanitizer's report, a failed Require, or too much time or memory.
namespace vantor::fuzz {

/// Each target defines this. An Error that leaves it is a refusal.
void Run(ByteView input);

/// Lives as long as the process, draws nothing, and is not launched unless the target does so.
test::TestClient& GetClient();

/// For a target with several readers, so that one's refusal does not keep the input from the next.
template <class Reader>
void Try(Reader&& read) {
    try {
        read();
    } catch (const Error&) {
    }
}

/// For what must hold whatever the input.
void Require(bool holds);

/// Destroys all objects and assets but the hidden ones, so that no input depends on those before it.
void ClearWorld();

} // namespace vantor::fuzz
