#pragma once
// Objects on the system clipboard, so that they travel between open designs. The block: a mark, the objects section's version (the objects inside are at it),
// its length in bytes and the object count (32 bits each), then per object the RGB of its thread (CLR_INVALID
// when its design had no such colour) and the object as the design file holds it. Any program can put bytes
// under the same format name, so a block is read as a design file is: nothing in it is trusted.
#include "CDesignObject.h"
#include "MYCDC.h"

#include <vector>

class CClipboardBlock
{
public:
    enum : UINT
    {
        MARK = 0x4F445653,  // "SVDO"
        HEADER_BYTES = 16,
        MAX_BYTES = 256u << 20
    };
    // The objects with the colours their indexes have in the context's palette.
    static std::vector<BYTE> Encode(MYCDC& context, const std::vector<CDesignObject*>& objects);
    // False, with nothing kept, for damaged data: a wrong mark, an unknown version, a stated length other than
    // the bytes', a count the bytes cannot hold, a damaged object or one beyond 10 m.
    // A combination whose members do not lie side by side is damaged too.
    static bool Decode(const std::vector<BYTE>& bytes, ObjectList& objects, std::vector<COLORREF>& threads);

    // The registered format "Sorvane.DesignObjects".
    static UINT Format();
    static bool IsOnClipboard();
    // The clipboard is opened for hOwner, with a few short retries while another program holds it; false when
    // it stays held or holds no block.
    static bool Put(HWND hOwner, const std::vector<BYTE>& bytes);
    // The block's stated length is taken when the clipboard's memory holds at least that much.
    static bool Get(HWND hOwner, std::vector<BYTE>& bytes);
};
