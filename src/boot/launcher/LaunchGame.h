#pragma once

#include "boot/launcher/ChannelList.h"
#include "engine/world/Component.h"

#include <optional>

namespace vantor {

namespace engine {
class Button;
class Dropdown;
class Text;
} // namespace engine

/// Runs an optional first scene in which testers pick a channel: it fetches the list of channels until that works, and
/// loads the scene "default" once one is chosen.
class LaunchGame : public engine::Component {
public:
    LaunchGame();

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    engine::Routine FetchChannels();
    void TakeChannels(std::string_view text);
    void ReportFailure(std::string_view error);
    void Enter();
    void Refuse(std::string_view reason);
    void ShowStatus(std::string_view text);

    engine::Ref<engine::Dropdown> mDropdown;
    engine::Ref<engine::Button> mEnterBtn;
    engine::Ref<engine::Text> mErrorText;
    /// The build's address of the list, unless the scene names another.
    std::string mUrl;
    std::optional<ChannelList> mChannelList;
};

} // namespace vantor
