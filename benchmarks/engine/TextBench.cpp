#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "support/Measure.h"
#include "support/TestEngine.h"
#include "support/TextBuilder.h"

namespace vantor::bench {

using namespace engine;

VANTOR_BENCHMARK(OneLabelAmongThousand) {
    test::TestEngine engine;
    RectTransform& list = test::AddRect(test::AddOverlayCanvas(), {0, 0, 300, 750});
    test::AddTo<VerticalLayoutGroup>(list);
    std::vector<Text*> labels;
    for (int i = 0; i < 1000; ++i)
        labels.push_back(&test::AddText(list, {0, 0, 300, 30}, "等级 " + std::to_string(i)));
    engine.Step(3);

    // Laying a label out in a group is up to three runs: its width, its height and its mesh.
    const std::size_t runs = TextLayout::GetRunCount();
    labels[500]->SetText("等级 42");
    engine.Step();
    ReportAtMost("layout runs when one label of 1,000 in a group changes",
                 static_cast<double>(TextLayout::GetRunCount() - runs), 3);
    ReportAtMost("allocations in 100 frames of unchanged labels",
                 static_cast<double>(AllocationsOf([&] { engine.Step(100); })), 0);
}

} // namespace vantor::bench
