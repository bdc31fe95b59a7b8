#pragma once

#include "engine/canvas/RectTransform.h"
#include "support/TestClient.h"

namespace vantor::test {

/// A client whose boot views have layouts. The bar is 546 by 20 with its left edge at x = 127 of "bottom", and each of
/// the loading pictures is 200 by 100.
class ClientWithViews : public TestClient {
public:
    explicit ClientWithViews(int width = 1334, int height = 750);

    /// Loads the host's scene, and steps until the loading view is open.
    void LaunchToLoadingView();

    /// The active object with that name. Throws if there is none.
    static engine::RectTransform& FindRect(std::string_view name);
    static std::string TextOf(std::string_view name);
    /// A real click on the middle of the object.
    void ClickOn(const engine::RectTransform& target);

    /// A plain PNG file.
    static std::string MakePng(int width, int height);
};

} // namespace vantor::test
