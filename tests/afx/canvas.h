// What the class library's drawing tests share: a memory CDC on its own
// colour bitmap, and a fixture that checks no handle outlives a test.
#pragma once

#include <gtest/gtest.h>
#include <cstddef>

#include "platform/afx/dc.h"
#include "platform/afx/internal/tempmap.h"
#include "platform/base/handles.h"
#include "platform/gdi/surface.h"

namespace afx_test {

class Canvas {
public:
    Canvas(int width, int height)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(width, height, 1, 32, nullptr);
        m_previous = dc.SelectObject(&bitmap)->GetSafeHandle();
    }
    // By handle: a test may free the temporary wrappers before the end.
    ~Canvas() { ::SelectObject(dc, m_previous); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    COLORREF at(int x, int y) const { return plat::GetBitmapSurface(bitmap)->Color(x, y); }

    CBitmap bitmap;
    CDC dc;

private:
    HGDIOBJ m_previous = nullptr;
};

// Temporary wrappers are freed at the end, as at idle time; then every
// handle made during the test must be gone.
class HandleCheckedTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        AfxDeleteTempObjects();
        EXPECT_EQ(plat::LiveHandleCount(), m_live);
    }

    std::size_t m_live = plat::LiveHandleCount();
};

}  // namespace afx_test
