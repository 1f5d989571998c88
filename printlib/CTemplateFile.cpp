/*
 * Loads and saves a template as a run of records. Each record is a type byte (1 line, 2 rectangle,
 * 3 text) followed by that object's own fields. Load builds the objects in a private list and
 * hands them over only when the whole file read without damage; otherwise it frees them and leaves
 * the caller's list as it was. Save writes each type byte and lets the object write its fields at
 * the shared position.
 */
#include "CTemplateFile.h"
#include "CToolLine.h"
#include "CToolRect.h"
#include "CToolText.h"

namespace
{
const BYTE kTypeLine = 1;
const BYTE kTypeRect = 2;
const BYTE kTypeText = 3;

CToolObject* NewToolObject(BYTE type)
{
    switch (type)
    {
    case kTypeLine:
        return new CToolLine;
    case kTypeRect:
        return new CToolRect;
    case kTypeText:
        return new CToolText;
    default:
        return nullptr;
    }
}

BYTE TypeOf(const CToolObject* pObject)
{
    if (dynamic_cast<const CToolLine*>(pObject) != nullptr)
        return kTypeLine;
    if (dynamic_cast<const CToolRect*>(pObject) != nullptr)
        return kTypeRect;
    if (dynamic_cast<const CToolText*>(pObject) != nullptr)
        return kTypeText;
    return 0;
}
}  // namespace

CTemplateFile::Result CTemplateFile::Load(const CString& path, CObList& objects)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return MISSING;
    CObList loaded;
    bool bDamaged = false;
    try
    {
        const ULONGLONG length = file.GetLength();
        ULONGLONG position = 0;
        // The loop stops before the last byte, so a single trailing byte is ignored; an empty file
        // loads no objects.
        while (!bDamaged && length > 0 && position < length - 1)
        {
            BYTE type = 0;
            file.Seek(static_cast<LONGLONG>(position), CFile::begin);
            file.Read(&type, 1);
            ++position;
            CToolObject* pObject = NewToolObject(type);
            // An unknown type byte is skipped as one byte, and scanning goes on at the next byte.
            if (pObject == nullptr)
                continue;
            loaded.AddTail(pObject);
            pObject->LoadRecord(file, position);  // a field cut short still advances the position
            // Type bytes map onto consecutive tool ids, e.g. type 2 gives TOOL_LINE + 1.
            pObject->SetToolId(CToolObject::TOOL_LINE + type - kTypeLine);
            // A record that ran past the end of the file, or an object outside its bounds, stops
            // the load as damaged.
            bDamaged = position > length || !pObject->IsWithinBounds();
        }
    }
    catch (CException* pError)
    {
        pError->Delete();
        bDamaged = true;
    }
    if (bDamaged)
    {
        for (POSITION pos = loaded.GetHeadPosition(); pos != nullptr;)
            delete loaded.GetNext(pos);
        return DAMAGED;
    }
    // Ownership of the loaded objects moves to the caller's list.
    objects.AddTail(&loaded);
    return LOADED;
}

bool CTemplateFile::Save(const CString& path, const CObList& objects)
{
    CFile file;
    // modeCreate truncates an existing file; an exception partway through returns false and leaves
    // the partial file in place.
    if (!file.Open(path, CFile::modeCreate | CFile::modeReadWrite))
        return false;
    try
    {
        ULONGLONG position = 0;
        for (POSITION pos = objects.GetHeadPosition(); pos != nullptr;)
        {
            auto* pObject = static_cast<CToolObject*>(objects.GetNext(pos));
            const BYTE type = TypeOf(pObject);
            // Objects of any other class are left out of the file.
            if (type == 0)
                continue;
            file.Seek(static_cast<LONGLONG>(position), CFile::begin);
            file.Write(&type, 1);
            ++position;
            pObject->SaveRecord(file, position);
        }
    }
    catch (CException* pError)
    {
        pError->Delete();
        return false;
    }
    return true;
}
