/*
 * Holds the one list of draw sources, made at its first use.
 */
#include "engine/render/DrawSource.h"

#include "base/Permanent.h"

namespace vantor::engine {

LiveList<DrawSource>& DrawSource::GetAll() {
    static auto& sources = MakePermanent<LiveList<DrawSource>>();
    return sources;
}

} // namespace vantor::engine
