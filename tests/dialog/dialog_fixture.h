// A memory display session for dialog tests, a dialog procedure and a plain
// control class that record what they receive, and small templates. The
// procedure answers TRUE to WM_INITDIALOG unless a test says otherwise.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/display/memory_display.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_template.h"
#include "platform/session/session.h"
#include "platform/user/user.h"
#include "tests/dialog/template_builder.h"

struct Received {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class DialogTest : public ::testing::Test {
public:
    using Handler = std::function<INT_PTR(HWND, WPARAM, LPARAM)>;

    // A control of the test's own class; WM_GETDLGCODE answers what Codes() holds for its id.
    static constexpr const char* kControl = "DialogTestControl";

    DialogTest()
    {
        WNDCLASS wc{};
        wc.lpfnWndProc = &DialogTest::ControlProc;
        wc.lpszClassName = kControl;
        RegisterClass(&wc);  // once for the whole suite; later calls fail harmlessly
        Log().clear();
        Handlers().clear();
        Codes().clear();
    }
    ~DialogTest() override { Handlers().clear(); }

    static std::vector<Received>& Log()
    {
        static std::vector<Received> log;
        return log;
    }
    static std::map<UINT, Handler>& Handlers()
    {
        static std::map<UINT, Handler> handlers;
        return handlers;
    }
    static std::map<int, LRESULT>& Codes()
    {
        static std::map<int, LRESULT> codes;
        return codes;
    }

    static INT_PTR DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        Log().push_back({hwnd, message, wParam, lParam});
        const auto handler = Handlers().find(message);
        if (handler != Handlers().end())
            return handler->second(hwnd, wParam, lParam);
        return message == WM_INITDIALOG ? TRUE : FALSE;
    }
    static LRESULT ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        Log().push_back({hwnd, message, wParam, lParam});
        if (message == WM_GETDLGCODE) {
            const auto code = Codes().find(GetDlgCtrlID(hwnd));
            return code == Codes().end() ? 0 : code->second;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    void On(UINT message, Handler handler) { Handlers()[message] = std::move(handler); }

    static std::vector<Received> Entries(HWND hwnd, UINT message)
    {
        std::vector<Received> found;
        std::copy_if(Log().begin(), Log().end(), std::back_inserter(found),
                     [&](const Received& r) { return r.hwnd == hwnd && r.message == message; });
        return found;
    }
    // The ids of the WM_COMMAND messages the dialog received, in order.
    static std::vector<int> Commands(HWND dialog)
    {
        std::vector<int> ids;
        for (const Received& r : Entries(dialog, WM_COMMAND))
            ids.push_back(LOWORD(r.wParam));
        return ids;
    }

    static plat::DialogItemTemplate Item(int id, DWORD style, RECT units, std::string text = "",
                                         std::string className = kControl)
    {
        return TemplateItem(std::move(className), id, style, units, std::move(text));
    }
    // A dialog in "MS Sans Serif" 8 at (x, y) of the given size, with the given controls.
    static plat::DialogTemplate Dialog(std::vector<plat::DialogItemTemplate> items, DWORD style = 0,
                                       RECT units = {10, 10, 100, 60})
    {
        return TemplateDialog(std::move(items), style, units);
    }
    // Template 102 with its controls made of the test's class, for what does not depend on the controls.
    static plat::DialogTemplate GasTemplateOfTestControls()
    {
        std::optional<plat::DialogTemplate> gas = plat::FindDialogTemplate(MAKEINTRESOURCE(102));
        EXPECT_TRUE(gas.has_value());
        for (plat::DialogItemTemplate& item : gas->m_items)
            item.m_strClass = kControl;
        return *gas;
    }

    static HWND Create(const plat::DialogTemplate& dialog, HWND parent = nullptr, LPARAM param = 0)
    {
        return CreateDialogIndirectParam(nullptr, &dialog, parent, &DialogTest::DialogProc, param);
    }

    static RECT ClientRectOf(HWND dialog, int id)
    {
        RECT rect{};
        GetWindowRect(GetDlgItem(dialog, id), &rect);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<LPPOINT>(&rect), 2);
        return rect;
    }

    plat::MemoryDisplay display{{1024, 768}};
    plat::DisplaySession session{display};
};

inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline std::ostream& operator<<(std::ostream& out, const RECT& r)
{
    return out << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}
