#include "CJpegRows.h"

#include "CReducedPicture.h"

#include <climits>
#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace
{
const double CENTIMETRES_PER_INCH = 2.54;
enum DensityUnit : UINT8 { DOTS_PER_INCH = 1, DOTS_PER_CENTIMETRE = 2 };

// libjpeg's error manager with a way back: an error in the data is a refusal, never the process's end.
struct Errors
{
    jpeg_error_mgr manager;  // first, as libjpeg hands it back
    std::jmp_buf jump;
    PictureRefusal refusal;
};

[[noreturn]] void Refuse(j_common_ptr info, PictureRefusal refusal)
{
    Errors& errors = *reinterpret_cast<Errors*>(info->err);
    errors.refusal = refusal;
    std::longjmp(errors.jump, 1);
}

// Beyond the memory limit libjpeg asks for a backing store, which this build has none of.
[[noreturn]] void ErrorExit(j_common_ptr info)
{
    Refuse(info,
           info->err->msg_code == JERR_NO_BACKING_STORE ? PictureRefusal::TOO_MUCH_MEMORY : PictureRefusal::UNREADABLE);
}

// libjpeg's progress monitor, counting the scans read and the blocks they pass over.
struct ScanCount
{
    jpeg_progress_mgr manager;  // first, as libjpeg hands it back
    int nScans;
    ULONGLONG nBlocks;
};

// Called while the scans are read: every scan is a pass over the blocks of its components, however few bytes it
// holds (a run of empty blocks takes a few bits), so a file of many scans kept the decoder busy for seconds.
void CountScans(j_common_ptr info)
{
    const j_decompress_ptr decompress = reinterpret_cast<j_decompress_ptr>(info);
    ScanCount& count = *reinterpret_cast<ScanCount*>(decompress->progress);
    if (decompress->input_scan_number == count.nScans)
        return;
    count.nScans = decompress->input_scan_number;
    for (int i = 0; i < decompress->comps_in_scan; ++i)
        count.nBlocks +=
            ULONGLONG(decompress->cur_comp_info[i]->width_in_blocks) * decompress->cur_comp_info[i]->height_in_blocks;
    if (count.nScans > CJpegRows::MAX_SCANS || count.nBlocks > CJpegRows::MAX_SCAN_BLOCKS)
        Refuse(info, PictureRefusal::TOO_MANY_SCANS);
}

void Silent(j_common_ptr)
{
}
}  // namespace

struct CJpegRows::Decoder
{
    jpeg_decompress_struct info = {};
    Errors errors = {};
    ScanCount scans = {};

    Decoder()
    {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = ErrorExit;
        errors.manager.output_message = Silent;  // warnings of damaged data go unsaid, as WIC's
    }
    ~Decoder() { jpeg_destroy_decompress(&info); }

    // Runs step with libjpeg's errors caught; false when it found the data damaged or beyond the memory limit. The
    // step holds nothing that needs destroying, as the way back skips it.
    template <class Step>
    bool Guarded(Step step)
    {
        if (setjmp(errors.jump) != 0)
            return false;
        step();
        return true;
    }
};

CJpegRows::CJpegRows() : m_decoder(new Decoder)
{
}

CJpegRows::~CJpegRows() = default;

std::unique_ptr<CJpegRows> CJpegRows::Decode(const BYTE* pBytes, size_t nBytes, UINT nBoxWidth, UINT nBoxHeight,
                                             PictureRefusal& refusal)
{
    const BYTE START_OF_IMAGE[2] = {0xFF, 0xD8};
    refusal = PictureRefusal::UNREADABLE;
    if (pBytes == nullptr || nBytes < 2 || nBytes > ULONG_MAX || pBytes[0] != START_OF_IMAGE[0] ||
        pBytes[1] != START_OF_IMAGE[1])
        return nullptr;
    std::unique_ptr<CJpegRows> rows(new CJpegRows);
    Decoder& decoder = *rows->m_decoder;
    jpeg_decompress_struct& info = decoder.info;
    const bool bHeader = decoder.Guarded([&] {
        jpeg_create_decompress(&info);
        info.mem->max_memory_to_use = MEMORY_LIMIT;
        decoder.scans.manager.progress_monitor = CountScans;
        info.progress = &decoder.scans.manager;  // after the creation, which clears it
        jpeg_mem_src(&info, pBytes, static_cast<unsigned long>(nBytes));
        jpeg_read_header(&info, TRUE);
    });
    if (!bHeader)
    {
        refusal = decoder.errors.refusal;
        return nullptr;
    }
    rows->m_bInks = info.num_components == 4;
    rows->m_bInverted = info.saw_Adobe_marker;
    info.out_color_space = rows->m_bInks ? JCS_CMYK : JCS_EXT_BGRA;
    // The smallest M/8 whose rows still hold the fitted picture.
    const SIZE fitted = CReducedPicture::Fitted(info.image_width, info.image_height, nBoxWidth, nBoxHeight);
    info.scale_denom = 8;
    for (info.scale_num = 1; info.scale_num < 8; ++info.scale_num)
        if ((static_cast<ULONGLONG>(info.image_width) * info.scale_num + 7) / 8 >= static_cast<ULONGLONG>(fitted.cx) &&
            (static_cast<ULONGLONG>(info.image_height) * info.scale_num + 7) / 8 >= static_cast<ULONGLONG>(fitted.cy))
            break;
    if (!decoder.Guarded([&] { jpeg_start_decompress(&info); }))
    {
        refusal = decoder.errors.refusal;
        return nullptr;
    }
    if (info.output_components != 4)
        return nullptr;
    rows->m_nWidth = info.image_width;
    rows->m_nHeight = info.image_height;
    rows->m_nRowWidth = info.output_width;
    rows->m_nRows = info.output_height;
    if (info.saw_JFIF_marker && (info.density_unit == DOTS_PER_INCH || info.density_unit == DOTS_PER_CENTIMETRE))
    {
        const double dUnit = info.density_unit == DOTS_PER_INCH ? 1.0 : CENTIMETRES_PER_INCH;
        rows->m_dDpiX = info.X_density * dUnit;
        rows->m_dDpiY = info.Y_density * dUnit;
    }
    refusal = PictureRefusal::NONE;
    return rows;
}

bool CJpegRows::Read(BYTE* pRow)
{
    if (m_nNext >= m_nRows)
        return false;
    JSAMPROW row = pRow;
    JDIMENSION nRead = 0;
    if (!m_decoder->Guarded([&] { nRead = jpeg_read_scanlines(&m_decoder->info, &row, 1); }) || nRead != 1)
    {
        m_nNext = m_nRows;  // libjpeg's state is past use
        return false;
    }
    if (m_bInks)
        ShowInks(pRow);
    ++m_nNext;
    return true;
}

// CMYK (YCCK comes converted to it) into BGRA where the row lies: each colour the light its ink and the black leave.
void CJpegRows::ShowInks(BYTE* pRow) const
{
    for (UINT x = 0; x < m_nRowWidth; ++x, pRow += 4)
    {
        const int nBlack = m_bInverted ? pRow[3] : 255 - pRow[3];
        const auto shown = [&](BYTE byInk) {
            const int nLight = m_bInverted ? byInk : 255 - byInk;
            return static_cast<BYTE>(nLight * nBlack / 255);
        };
        const BYTE byRed = shown(pRow[0]), byGreen = shown(pRow[1]), byBlue = shown(pRow[2]);
        pRow[0] = byBlue;
        pRow[1] = byGreen;
        pRow[2] = byRed;
        pRow[3] = 0xFF;
    }
}
