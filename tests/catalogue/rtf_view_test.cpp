// The RTF view: documents from the resources streamed into a read-only rich
// edit control, piece by piece as the control asks, up to their NUL or the
// end of their data, each load replacing the last.
#include "catalogue/rtf_view.h"

#include <string>
#include <vector>

#include "platform/afx/wnd.h"
#include "resources/resource.h"
#include "tests/catalogue/catalogue_fixture.h"

namespace {

// One call of the stream callback: the capacity offered and the bytes delivered.
struct Piece {
    // The capacity is kept beside the bytes because a short or empty delivery doesn't show how
    // much was asked for.
    LONG cb;
    std::string bytes;
};

// A view that records every callback of its streams, seen from the control's side.
class CRecordingView : public CRtfView {
public:
    // One entry for each EM_STREAMIN, holding its callback calls in order; a load that streams
    // nothing adds no entry.
    std::vector<std::vector<Piece>> m_streams;

    std::string Text() const { return TextOf(m_hWnd); }
    // Everything the last stream delivered.
    std::string Delivered() const
    {
        // At least one stream must have been recorded, as back() on an empty vector is undefined.
        std::string bytes;
        for (const Piece& piece : m_streams.back())
            bytes += piece.bytes;
        return bytes;
    }

protected:
    // Swaps the caller's EDITSTREAM for one that calls Record, which passes each request on to the
    // original callback. The relay can live on the stack because the control reads the whole
    // stream before the message returns.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != EM_STREAMIN)
            return CRtfView::WindowProc(message, wParam, lParam);
        // Added before the relay takes its address; the pointer holds as long as no further stream
        // starts during this one.
        m_streams.emplace_back();
        auto& es = *reinterpret_cast<EDITSTREAM*>(lParam);
        Relay relay{es.pfnCallback, es.dwCookie, &m_streams.back()};
        EDITSTREAM relayed{reinterpret_cast<DWORD_PTR>(&relay), 0, &Record};
        const LRESULT result = CRtfView::WindowProc(message, wParam, reinterpret_cast<LPARAM>(&relayed));
        // The control reports errors in the relayed structure, so they are copied back for the
        // caller to see.
        es.dwError = relayed.dwError;
        return result;
    }

private:
    struct Relay {
        EDITSTREAMCALLBACK pfnCallback;
        DWORD_PTR dwCookie;
        std::vector<Piece>* pPieces;
    };

    static DWORD Record(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
    {
        const auto& relay = *reinterpret_cast<Relay*>(dwCookie);
        const DWORD dwError = relay.pfnCallback(relay.dwCookie, pbBuff, cb, pcb);
        // Recorded after the original callback has run, since only then are the buffer and *pcb
        // filled in.
        relay.pPieces->push_back({cb, std::string(reinterpret_cast<const char*>(pbBuff), std::size_t(*pcb))});
        return dwError;
    }
};

class RtfViewTest : public CatalogueTest {
protected:
    RtfViewTest()
    {
        // The parent must exist before the view is created in it; as it is also declared first, it
        // is destroyed last.
        m_wndParent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 500, 300, nullptr, nullptr);
        m_view.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_READONLY | ES_MULTILINE, CRect(0, 0, 500, 300),
                      &m_wndParent, 1);
    }

    CWnd m_wndParent;
    CRecordingView m_view;
};

}  // namespace

// The data is followed by whatever the compiler put after it; the
// sanitizers' build catches a read beyond it.
TEST_F(RtfViewTest, TheOverviewHasNoNulAndIsDeliveredWholeAndNothingBeyondItsData)
{
    const std::string bytes = ResourceBytes(IDR_OVERVIEW);
    ASSERT_GT(bytes.size(), 3000u);
    // With no NUL to stop at, only the resource's size can end the delivery, which is what this
    // test is about.
    ASSERT_EQ(bytes.find('\0'), std::string::npos);
    m_view.LoadFromResource(IDR_OVERVIEW);
    ASSERT_EQ(m_view.m_streams.size(), 1u);
    EXPECT_EQ(m_view.Delivered(), bytes);
    EXPECT_EQ(m_view.Text(), DocumentText(IDR_OVERVIEW));
    EXPECT_EQ(m_view.Text().rfind("Simulations de physique\r\n", 0), 0u);
}

TEST_F(RtfViewTest, EachDescriptionIsDeliveredUpToItsFinalNulWhichIsNot)
{
    for (UINT nID = IDR_DESCRIPTION_FIRST; nID < IDR_DESCRIPTION_FIRST + 15; ++nID) {
        SCOPED_TRACE(nID);
        const std::string bytes = ResourceBytes(nID);
        ASSERT_FALSE(bytes.empty());
        ASSERT_EQ(bytes.back(), '\0');
        m_view.LoadFromResource(nID);
        // The comparison also shows that no NUL comes earlier, since delivery would then have
        // stopped short of size - 1 bytes.
        EXPECT_EQ(m_view.Delivered(), bytes.substr(0, bytes.size() - 1));
        EXPECT_EQ(m_view.Text(), DocumentText(nID));
    }
}

TEST_F(RtfViewTest, ALongTextComesInPiecesOfAtMostTheCapacityAndTheLastCallDeliversNothing)
{
    // A tiny document streamed first, only to learn the capacity that the control offers per call.
    m_view.StreamText("{\\rtf1 x}", SF_RTF);
    const LONG cb = m_view.m_streams.back().front().cb;
    ASSERT_GT(cb, 0);
    // Two full pieces and a part of a third, in words the control wraps.
    std::string strWords;
    // With a capacity of 4096, for example, the words come to 10240 bytes and the 13 of RTF around
    // them make 10253: pieces of 4096, 4096 and 2061, then an empty one.
    while (strWords.size() < std::size_t(2 * cb + cb / 2))
        strWords += "particule ";
    const std::string strText = "{\\rtf1\\ansi " + strWords + "}";
    m_view.StreamText(strText.c_str(), SF_RTF | SFF_PLAINRTF);

    // Taken after the second StreamText, so back() is the long text's stream and not the tiny
    // one's.
    const std::vector<Piece>& pieces = m_view.m_streams.back();
    ASSERT_EQ(pieces.size(), 4u);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].cb, cb) << i;
        EXPECT_LE(pieces[i].bytes.size(), std::size_t(cb)) << i;
    }
    EXPECT_EQ(pieces[0].bytes.size(), std::size_t(cb));
    EXPECT_EQ(pieces[1].bytes.size(), std::size_t(cb));
    EXPECT_EQ(pieces[3].bytes.size(), 0u) << "the last call ends the stream";
    EXPECT_EQ(m_view.Delivered(), strText);
    EXPECT_EQ(m_view.Text(), strWords);
}

TEST_F(RtfViewTest, AMissingDocumentLeavesThePaneAsItWasAndOnlyTheLow16BitsNameOne)
{
    m_view.LoadFromResource(IDR_DESCRIPTION_FIRST + 4);
    const std::string strShown = m_view.Text();
    // Besides 0 and the numbers on either side of the documents, these include ids that belong to
    // a dialog and a bitmap: an id in use for another resource type must not count as a document.
    for (UINT nID : {0u, 3898u, UINT(IDR_DESCRIPTION_FIRST + 15), UINT(IDD_CATALOGUE), UINT(IDB_TILE_FIRST)}) {
        m_view.LoadFromResource(nID);
        EXPECT_EQ(m_view.Text(), strShown) << nID;
    }
    // The single stream is the one from the load at the top of the test.
    EXPECT_EQ(m_view.m_streams.size(), 1u) << "nothing was streamed";
    // 0x10000 adds nothing to the low 16 bits, so this names the first description.
    m_view.LoadFromResource(0x10000u + IDR_DESCRIPTION_FIRST);
    EXPECT_EQ(m_view.Text(), DocumentText(IDR_DESCRIPTION_FIRST));
}

TEST_F(RtfViewTest, LoadingTwiceShowsTheDocumentOnceAndTheReadOnlyControlStillTakesTheStream)
{
    // Makes sure that the loads below really meet a read-only control.
    ASSERT_TRUE(m_view.GetStyle() & ES_READONLY);
    m_view.LoadFromResource(IDR_DESCRIPTION_FIRST + 7);
    m_view.LoadFromResource(IDR_DESCRIPTION_FIRST + 7);
    // Comparing the whole text catches a second copy added after the first, which the title check
    // alone would miss.
    EXPECT_EQ(m_view.Text(), DocumentText(IDR_DESCRIPTION_FIRST + 7));
    EXPECT_EQ(m_view.Text().rfind("Tourbelin\r\n", 0), 0u);
    m_view.LoadFromResource(IDR_OVERVIEW);
    EXPECT_EQ(m_view.Text(), DocumentText(IDR_OVERVIEW)) << "each load replaces the whole contents";
}
