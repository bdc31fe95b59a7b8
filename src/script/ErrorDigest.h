#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

/// Decides what to tell of each script error: a new one whole, with its traceback, and the same one again (the same
/// message from the same place) only as a count, now and then. An error in a function that runs every frame would
/// otherwise bury everything else. Main thread only.
class ErrorDigest {
public:
    /// Errors it tells apart; past that, the one told longest ago is forgotten, and its count told.
    static constexpr std::size_t kMostKept = 64;
    /// How often the count of one error is told while it goes on.
    static constexpr double kCountInterval = 1;

    /// What to tell now of `message`, at `now` seconds: the counts not yet told of other errors and then the message
    /// itself if it is new; else its count if a second has passed since it was last told; else nothing.
    std::vector<std::string> Take(const std::string& message, double now);
    /// The counts not yet told, for when no more errors will come.
    std::vector<std::string> Flush();

private:
    struct Seen {
        std::string key;
        /// The first line of the message, which names the count.
        std::string headline;
        double toldAt = 0;
        std::uint64_t untold = 0;
    };

    static void TellCount(Seen& seen, std::vector<std::string>& told);

    /// The one told longest ago first.
    std::vector<Seen> mSeen;
};

} // namespace vantor
