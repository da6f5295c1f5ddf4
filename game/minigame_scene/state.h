// IState: the base of the game dialog's seven states. The game dialog calls Enter and Exit on a
// switch and Update twice per step, around the update of its layers.
#pragma once

namespace OrvEngine {
class CDialog;
}

namespace tq::MiniGame::Dialog {

struct SGameDialogData;

class IState {
public:
    virtual ~IState() = default;

    virtual void OnAttach() = 0;
    virtual void OnDetach() = 0;
    // The host is the game dialog; its children are the layers.
    virtual void Enter(OrvEngine::CDialog* host) = 0;
    virtual void Exit(OrvEngine::CDialog* host) = 0;
    virtual void OnRefresh() = 0;
    // before: true ahead of the host's children, false after them.
    virtual void Update(OrvEngine::CDialog* host, bool before) = 0;
    virtual bool Render() = 0;
    virtual bool IsDialogRenderEnabled() = 0;

    // OnAttach already sees the data block.
    void SetOwner(SGameDialogData* owner) {
        m_owner = owner;
        OnAttach();
    }
    SGameDialogData* GetOwner() const { return m_owner; }

protected:
    SGameDialogData* m_owner = nullptr;
};

} // namespace tq::MiniGame::Dialog
