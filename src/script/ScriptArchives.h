#pragma once

#include "base/ZipReader.h"
#include "engine/world/Routine.h"

#include <set>

namespace vantor {

/// The open script archives: zip files, enciphered twice, whose ".lua" entries are the modules. They stay packed in
/// memory until a module is asked for.
class ScriptArchives {
public:
    /// Loads the bundles of the current script list and opens their archives; of two with the same module, the one
    /// listed first provides it. A downloaded bundle that cannot be opened is forgotten, and the copy from before it
    /// is opened in its place. Tells whether the list was not empty and all went well. While it waits, it empties the
    /// asset manager's queue of finished requests.
    engine::Routine OpenListedBundles(bool& opened);
    /// Whether the last OpenListedBundles found a script list that names no bundle at all.
    bool IsListEmpty() const { return mIsListEmpty; }

    /// The bundles that may be to blame when the module "main" fails: those whose modules have been read, or every
    /// open one if none provides "main".
    std::vector<std::string> GetSuspects() const;
    std::vector<std::string> GetOpened() const { return {mOpened.begin(), mOpened.end()}; }
    /// Goes back to the release kept from before the one that is here, if there is one, and waits until the script
    /// bundles are unloaded. Otherwise the release here has started before, and only the downloads among the suspects
    /// are forgotten, so that their packaged copies serve. Tells whether anything has changed.
    static engine::Routine FallBack(std::vector<std::string> bundleNames, std::vector<std::string> suspects,
                                    bool& fellBack);

    bool Has(std::string_view entryName) const { return mModules.contains(entryName); }
    /// Where an entry is whose name differs from this one only by case, as "scripts.ab/Main.lua"; empty if none.
    std::string FindOtherCase(std::string_view entryName) const;
    /// The entry must be there. Throws Error if it is damaged.
    Bytes Read(std::string_view entryName) const;

private:
    struct Entry {
        std::shared_ptr<const ZipReader> archive;
        std::size_t index;
        const std::string* bundleName;
    };

    /// Names the bundles that could not be opened.
    engine::Routine Open(const std::vector<std::string>& bundleNames, std::vector<std::string>& broken);
    void Add(const std::string& bundleName);

    NameMap<Entry> mModules;
    std::set<std::string, std::less<>> mOpened;
    mutable std::set<std::string_view> mRead;
    bool mIsListEmpty = false;
};

} // namespace vantor
