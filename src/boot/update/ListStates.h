#pragma once

// The four states that fetch and examine the server's two lists.

#include "boot/update/UpdateState.h"

namespace vantor {

class GetFileListState final : public UpdateState {
public:
    GetFileListState() : UpdateState("GetFileListState") {}
    void StateUpdate() override;

private:
    void OnEnter() override;
};

/// The only state that stores the resource version, and only when nothing is left to do. So the start after a
/// download compares once more.
class CompareFileListState final : public UpdateState {
public:
    CompareFileListState() : UpdateState("CompareFileListState") {}
    void StateUpdate() override;

private:
    void OnEnter() override;
};

class GetScriptListState final : public UpdateState {
public:
    GetScriptListState() : UpdateState("GetScriptListState") {}
    void StateUpdate() override;

private:
    void OnEnter() override;
};

class CheckScriptListState final : public UpdateState {
public:
    CheckScriptListState() : UpdateState("CheckScriptListState") {}

private:
    void OnEnter() override;
};

} // namespace vantor
