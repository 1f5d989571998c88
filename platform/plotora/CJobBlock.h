#pragma once
// The converter's side of the shared job block, which the program creates: opened by name for each read
// or write, exactly the 4040 bytes of the record copied.
#include "SHARE_DATA.h"

class CJobBlock
{
public:
    static bool Read(SHARE_DATA& job);
    static bool Write(const SHARE_DATA& job);
    // False once the program has closed the block.
    static bool Exists();
};
