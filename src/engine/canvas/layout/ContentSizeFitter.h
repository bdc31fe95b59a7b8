#pragma once

#include "engine/canvas/layout/LayoutWidget.h"

namespace vantor::engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Gives its rectangle the size that the object's text, image or layout group asks for.
class ContentSizeFitter : public LayoutWidget {
public:
    FitMode GetHorizontalFit() const { return mFit[kAxisX]; }
    void SetHorizontalFit(FitMode fit) { SetLayoutField(mFit[kAxisX], fit); }
    FitMode GetVerticalFit() const { return mFit[kAxisY]; }
    void SetVerticalFit(FitMode fit) { SetLayoutField(mFit[kAxisY], fit); }

    /// For LayoutQueue.
    void Fit(Axis axis);

    void ListFields(FieldVisitor& fields) override;

private:
    std::array<FitMode, 2> mFit{};
};

} // namespace vantor::engine
