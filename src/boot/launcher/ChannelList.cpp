#include "boot/launcher/ChannelList.h"

#include "base/Error.h"
#include "base/Json.h"
#include "core/config/GameConfig.h"

#include <utility>

namespace vantor {
namespace {

void Read(const Json& item, std::string& text) {
    text = item.AsString();
}

void Read(const Json& item, int& number) {
    if (!std::in_range<int>(item.AsInteger()))
        throw Error("{} is out of range", item.AsInteger());
    number = static_cast<int>(item.AsInteger());
}

template <class T>
void ReadList(const Json& document, std::string_view name, std::vector<T>& list) {
    if (const Json* items = document.Find(name); items && !items->IsNull())
        for (const Json& item : items->AsArray())
            Read(item, list.emplace_back());
}

} // namespace

ChannelList ChannelList::Parse(std::string_view text) {
    const Json document = Json::Parse(text);
    if (!document.GetIf<Json::Members>())
        throw Error("the channel list is no JSON object");
    ChannelList list;
    ReadList(document, "ips", list.ips);
    ReadList(document, "keys", list.keys);
    ReadList(document, "name", list.name);
    ReadList(document, "id", list.id);
    ReadList(document, "ip", list.ip);
    ReadList(document, "key", list.key);
    ReadList(document, "release", list.release);
    return list;
}

bool ChannelList::Choose(std::size_t channel) const {
    const auto pointsOutside = [&](const std::vector<int>& indices, const std::vector<std::string>& values) {
        return channel < indices.size() && static_cast<std::size_t>(indices[channel]) >= values.size();
    };
    if (channel >= id.size() || pointsOutside(ip, ips) || pointsOutside(key, keys))
        return false;

    GameConfig::channelID = id[channel];
    if (channel < ip.size())
        GameConfig::url = ips[ip[channel]];
    if (channel < key.size())
        GameConfig::key = keys[key[channel]];
    if (channel < release.size())
        GameConfig::release = release[channel];
    return true;
}

} // namespace vantor
