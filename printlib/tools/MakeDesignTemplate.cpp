// Writes the default work-sheet template: MakeDesignTemplate <output path>.
#include "CDefaultTemplate.h"
#include "CTemplateFile.h"
#include <cwchar>

// Exits with 2 on a wrong argument count, 1 when the save fails and 0 on success.
int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
    {
        std::fwprintf(stderr, L"usage: MakeDesignTemplate <output .cib>\n");
        return 2;
    }
    CObList objects;
    CDefaultTemplate::Build(objects);
    const bool bSaved = CTemplateFile::Save(argv[1], objects);
    // Build fills the list with heap objects that the list owns, so each one is deleted here,
    // whether or not the save worked.
    for (POSITION pos = objects.GetHeadPosition(); pos != nullptr;)
        delete objects.GetNext(pos);
    return bSaved ? 0 : 1;
}
