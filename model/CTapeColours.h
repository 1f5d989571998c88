#pragma once
// How the colour change records of a machine stitch file become the design's colour changes and stops, read in
// file order. The engine's reader and the open dialog's preview both follow it, so the preview counts the changes
// the design opens with.
//
// A change takes effect at the next stitch: the colour of the needle it names (DSB, DSZ), or the next colour where
// the format names none (DST); beyond a design's COLOURS the colours are taken again from the first, in turn. Every
// change record to another needle comes back as a change or a stop: one that another change follows before any stitch
// is a stop (other writers put a stop before a change so), and so is one with nothing sewn after it. A record naming
// the needle in use is never a halt: it comes back as a change to the colour in use, or as nothing where no stitch
// follows it before the next change or the end, since it selects nothing.
class CTapeColours
{
public:
    enum { COLOURS = 256 };  // the colour indexes a design holds

    // A colour change record naming nNeedle (0: none). Returns how many stops it leaves at the stitch before it.
    int Change(int nNeedle);
    // A record that makes a stitch: true when a change takes effect at it, nColour then the colour it starts (the
    // colour in use again for a record naming the needle in use).
    bool Stitch(int& nColour)
    {
        if (m_nPending < 0)
            return false;
        nColour = m_nColour = m_nPending;
        m_bReused = m_bReused || m_bPendingReused;
        m_nPending = -1;
        return true;
    }
    // After the last record: true when a change is left that no stitch took (the design's last stop).
    bool Left() const { return HasChangePending(); }
    // Whether a change took a colour again because the design has no more.
    bool Reused() const { return m_bReused; }

private:
    // A change to another colour that no stitch has taken yet.
    bool HasChangePending() const { return m_nPending >= 0 && m_nPending != m_nColour; }

    int m_nColour = 0;    // the colour in use
    int m_nPending = -1;  // the colour of a change no stitch has taken yet
    bool m_bPendingReused = false;
    bool m_bReused = false;
};
