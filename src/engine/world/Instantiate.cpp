/*
 * Copies an asset, or a whole object tree, through the fields that its classes list. A tree is
 * first rebuilt empty, with each source paired with its copy; only then are fields transferred, so
 * that a reference can be turned to a copy made anywhere in the walk. The builder completes the
 * tree and brings it into the scene last, when its fields are in place.
 */
#include "engine/world/Instantiate.h"

#include "base/Error.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/TreeBuilder.h"

#include <cstring>
#include <unordered_map>

namespace vantor::engine {
namespace {

/// Copies fields by recording the source's onto a tape, and then playing it into the copy.
class FieldCopier final : public FieldVisitor {
public:
    void Pair(Object& source, Object& copy) {
        mPairs.emplace_back(&source, &copy);
        mCopies[&source] = &copy;
    }

    Object& CopyOf(const Object& source) const { return *mCopies.at(&source); }

    // The tape holds bare bytes without names, so source and copy must list the same fields in the
    // same order. It is cleared for each pair.
    void CopyAll() {
        for (const auto& [source, copy] : mPairs) {
            mTape.clear();
            mPlayhead.reset();
            source->ListFields(*this);
            mPlayhead = 0;
            copy->ListFields(*this);
            copy->OnCopied(*source);
        }
    }

private:
    // Without a playhead the bytes are appended to the tape; with one they are read back from it,
    // and the check keeps the read within the tape.
    void Transfer(void* value, std::size_t size) {
        if (!mPlayhead) {
            mTape.append(static_cast<const char*>(value), size);
            return;
        }
        if (*mPlayhead + size > mTape.size())
            throw Error("a copy lists other fields than its source");
        std::memcpy(value, mTape.data() + *mPlayhead, size);
        *mPlayhead += size;
    }

    // Returns the value itself while recording and the taped one while playing, so that one
    // override serves both passes.
    template <class T>
    T Transfer(T value) {
        Transfer(&value, sizeof value);
        return value;
    }

    // The length precedes its items: in playback it is the source's, and the copy's list is
    // resized to it before the items are read.
    std::size_t VisitLength(std::size_t length) override { return Transfer(length); }
    bool VisitPresence(bool present) override { return Transfer(present); }
    void VisitBool(bool& value) override { value = Transfer(value); }
    void VisitInteger(std::int64_t& value, std::int64_t, std::int64_t) override { value = Transfer(value); }
    void VisitDouble(double& value) override { value = Transfer(value); }
    void VisitFloats(std::span<float> values, std::string_view) override {
        Transfer(values.data(), values.size_bytes());
    }
    void VisitString(std::string& value) override {
        // "abc" is taped as the length 3 and then three letters. While recording, the resize is to
        // the string's own length and changes nothing.
        value.resize(Transfer(value.size()));
        Transfer(value.data(), value.size());
    }
    void VisitReference(Handle& value, const ClassInfo&) override {
        value = Transfer(value);
        // Only playback redirects, since recording must leave the source's own references as they
        // are. A reference to something outside the copied tree keeps naming the original.
        if (const auto copy = mCopies.find(Resolve(value)); mPlayhead && copy != mCopies.end())
            value = copy->second->GetHandle();
    }

    std::vector<std::pair<Object*, Object*>> mPairs;
    std::unordered_map<const Object*, Object*> mCopies;
    std::string mTape;
    /// Unset while recording.
    std::optional<std::size_t> mPlayhead;
};

void CopyTree(SceneObject& source, SceneObject* parent, TreeBuilder& builder, FieldCopier& copier) {
    SceneObject& copy = builder.AddObject(source.GetName(), parent);
    copier.Pair(source, copy);
    for (Component* component : source.GetComponents())
        copier.Pair(*component, TreeBuilder::AddComponent(copy, component->GetClass(), component->IsEnabled()));
    // A hidden child is a component's own tool; the component's copy makes another.
    for (const Transform* child : source.GetTransform().GetChildren())
        if (!child->GetSceneObject().IsHidden())
            CopyTree(child->GetSceneObject(), &copy, builder, copier);
}

// An asset stands alone: its only pair is itself and its copy, so just a reference to itself is
// redirected.
Object& CopyAsset(Object& source) {
    const ClassInfo& type = source.GetClass();
    if (!type.make)
        throw Error("a {} cannot be copied", type.name);
    Object& copy = detail::Adopt(type.make(), type);
    copy.SetName(source.GetName());
    FieldCopier copier;
    copier.Pair(source, copy);
    try {
        copier.CopyAll();
        copy.OnFieldsSet();
    } catch (const Error&) {
        // A half-filled copy must not outlive the failure that the caller is told of.
        DestroyNow(copy);
        throw;
    }
    return copy;
}

} // namespace

Object& detail::Copy(Object& source, Transform* parent) {
    const Component* component = Cast<Component>(&source);
    // A component cannot be copied without its object, so the object becomes the root, and CopyOf
    // picks out the component's counterpart at the end.
    SceneObject* root = component ? &component->GetSceneObject() : Cast<SceneObject>(&source);
    if (!root)
        return CopyAsset(source);

    TreeBuilder builder;
    FieldCopier copier;
    CopyTree(*root, nullptr, builder, copier);
    copier.CopyAll();
    builder.Complete();
    builder.FinishInScene(parent);
    return copier.CopyOf(source);
}

} // namespace vantor::engine
