/*
 * Collects whatever a store-mode CArchive writes into a growing byte vector, so two static helpers
 * can serialize records and return their bytes. Write only appends, and nothing is read back.
 */
#include "CRecordSink.h"

#include "ArchiveField.h"
#include "ParameterArchive.h"
#include "StoreArchive.h"

void CRecordSink::Write(const void* lpBuf, UINT nCount)
{
    const BYTE* pBytes = static_cast<const BYTE*>(lpBuf);
    m_bytes.insert(m_bytes.end(), pBytes, pBytes + nCount);
}

std::vector<BYTE> CRecordSink::RecordBytes(DRAW_STATE& state, STITCH_FILL& fill, STITCH_EFFECT& effect)
{
    CRecordSink sink;
    {
        CArchive ar(&sink, CArchive::store);
        SerializeDrawState(ar, state);
        SerializeStitchFill(ar, fill, ARCHIVE_VERSION);
        SerializeStitchEffectEx(ar, effect);
        // The archive buffers its writes, so Close must flush them into the sink before the scope
        // ends and m_bytes is returned.
        ar.Close();
    }
    return sink.m_bytes;
}

std::vector<BYTE> CRecordSink::LetteringBytes(FONT_INFO& font)
{
    CRecordSink sink;
    {
        CArchive ar(&sink, CArchive::store);
        SerializeFontInfo(ar, font);
        ar.Close();
    }
    return sink.m_bytes;
}
