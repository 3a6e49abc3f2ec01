// "用户编号": asks for the host's user id, the first time a network project is used without
// one. Its OK takes only an id of exactly 11 characters (IsUserId); any other text is
// refused with a message and the dialog stays open.
#pragma once

#include <string>

#include "platform/afx/dialog_ex.h"

class UserIdDialog : public CDialogEx {
public:
    enum : UINT { IDD = 370 };
    enum : int { kIdEdit = 1000 };

    explicit UserIdDialog(CWnd* parent = nullptr);

    // The id taken by OK.
    const std::wstring& Id() const { return id_; }

protected:
    void OnOK() override;

private:
    std::wstring id_;
};

// Shows the dialog modally over owner; true with an id when the user gave one.
bool AskUserId(HWND owner, std::wstring& id);
