#pragma once

#include "pack/Content.h"

namespace vantor::pack {

// Both validate the content before they write anything, give the same bytes for the same content, and leave other
// files in `folder` alone. They throw Error.

/// Writes an application folder, as vantor-client takes it.
void PackApplication(const Content& content, const std::string& folder);

/// Adds a numbered release to the resource server's folder and makes it the current one. Its bundles replace those of
/// earlier releases, as they do on the players' devices.
void PackRelease(const Content& content, int version, const std::string& folder);

} // namespace vantor::pack
