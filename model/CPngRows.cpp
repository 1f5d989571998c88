#include "CPngRows.h"

#include "CPictureHeader.h"

#include <png.h>

#include <cstring>

namespace
{
const double METRES_PER_INCH = 0.0254;
const int PASSES_BEFORE_ODD_ROWS = 6;  // of Adam7's seven: the seventh holds the odd rows, and nothing else does
// The ancillary chunks libpng knows and the program never uses, each name ended by a zero: they are passed over as
// unknown chunks are. libpng allocates a text chunk at its announced length and inflates a compressed one whole, so a
// few bytes of file cost gigabytes or seconds; the pixels need only tRNS, and the size pHYs.
const char SKIPPED_CHUNKS[] = "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0"
                              "pCAL\0sCAL\0sBIT\0sPLT\0sRGB\0tEXt\0tIME\0zTXt";
const int CHUNK_NAME_BYTES = 5;
// libpng's own limits on what it allocates for a chunk and on the chunks it keeps, which the chunks the program reads
// never come near.
const png_alloc_size_t CHUNK_BYTES_MAX = 1u << 16;
const png_uint_32 CHUNKS_KEPT_MAX = 16;

[[noreturn]] void ErrorExit(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void Silent(png_structp, png_const_charp)
{
}

BYTE Premultiplied(BYTE byValue, BYTE byAlpha)
{
    return static_cast<BYTE>((byValue * byAlpha + 127) / 255);
}

void Premultiply(BYTE* pRow, UINT nWidth)
{
    for (UINT x = 0; x < nWidth; ++x, pRow += 4)
        if (pRow[3] != 0xFF)
            for (int c = 0; c < 3; ++c)
                pRow[c] = Premultiplied(pRow[c], pRow[3]);
}
}  // namespace

struct CPngRows::Decoder
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    const BYTE* pBytes = nullptr;
    size_t nBytes = 0;
    size_t nAt = 0;

    ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }

    // Runs step with libpng's errors caught; false when it found the data damaged. The step holds nothing that needs
    // destroying, as the way back skips it.
    template <class Step>
    bool Guarded(Step step)
    {
        if (setjmp(png_jmpbuf(png)) != 0)
            return false;
        step();
        return true;
    }

    static void ReadBytes(png_structp png, png_bytep pTo, size_t nCount)
    {
        Decoder& decoder = *static_cast<Decoder*>(png_get_io_ptr(png));
        if (nCount > decoder.nBytes - decoder.nAt)
            png_error(png, "cut short");
        std::memcpy(pTo, decoder.pBytes + decoder.nAt, nCount);
        decoder.nAt += nCount;
    }
};

CPngRows::CPngRows() : m_decoder(new Decoder)
{
}

CPngRows::~CPngRows() = default;

std::unique_ptr<CPngRows> CPngRows::Decode(const BYTE* pBytes, size_t nBytes)
{
    const size_t SIGNATURE = 8;
    if (pBytes == nullptr || nBytes < SIGNATURE || png_sig_cmp(pBytes, 0, SIGNATURE) != 0)
        return nullptr;
    std::unique_ptr<CPngRows> rows(new CPngRows);
    Decoder& decoder = *rows->m_decoder;
    decoder.pBytes = pBytes;
    decoder.nBytes = nBytes;
    decoder.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, ErrorExit, Silent);
    if (decoder.png == nullptr || (decoder.info = png_create_info_struct(decoder.png)) == nullptr)
        return nullptr;
    png_set_read_fn(decoder.png, &decoder, Decoder::ReadBytes);
    png_set_keep_unknown_chunks(decoder.png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(decoder.png, PNG_HANDLE_CHUNK_NEVER, reinterpret_cast<png_const_bytep>(SKIPPED_CHUNKS),
                                sizeof(SKIPPED_CHUNKS) / CHUNK_NAME_BYTES);
    png_set_chunk_malloc_max(decoder.png, CHUNK_BYTES_MAX);
    png_set_chunk_cache_max(decoder.png, CHUNKS_KEPT_MAX);
    // Each chunk's CRC guards the compressed data already; zlib's second sum, over the inflated data, costs about a
    // tenth of a 16-bit picture's time.
    png_set_option(decoder.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    int nPasses = 1;
    const bool bRead = decoder.Guarded([&] {
        png_read_info(decoder.png, decoder.info);
        // Premultiplied BGRA of 8 bits a channel, whatever the file holds.
        png_set_expand(decoder.png);
        png_set_strip_16(decoder.png);
        png_set_gray_to_rgb(decoder.png);
        png_set_bgr(decoder.png);
        png_set_filler(decoder.png, 0xFF, PNG_FILLER_AFTER);
        nPasses = png_set_interlace_handling(decoder.png);
        png_read_update_info(decoder.png, decoder.info);
    });
    rows->m_nWidth = png_get_image_width(decoder.png, decoder.info);
    rows->m_nHeight = png_get_image_height(decoder.png, decoder.info);
    if (!bRead || CPictureHeader::SizeRefusal(rows->m_nWidth, rows->m_nHeight) != PictureRefusal::NONE ||
        png_get_rowbytes(decoder.png, decoder.info) != 4 * static_cast<size_t>(rows->m_nWidth))
        return nullptr;
    rows->m_nRowWidth = rows->m_nWidth;
    rows->m_nRows = rows->m_nHeight;
    rows->m_bInterlaced = nPasses > 1;
    if (rows->m_bInterlaced)
        rows->m_evenRows.resize(4 * static_cast<size_t>(rows->m_nWidth) * ((rows->m_nHeight + 1) / 2));
    png_uint_32 nPerMetreX = 0, nPerMetreY = 0;
    int nUnit = PNG_RESOLUTION_UNKNOWN;
    if (png_get_pHYs(decoder.png, decoder.info, &nPerMetreX, &nPerMetreY, &nUnit) != 0 && nUnit == PNG_RESOLUTION_METER)
    {
        rows->m_dDpiX = nPerMetreX * METRES_PER_INCH;
        rows->m_dDpiY = nPerMetreY * METRES_PER_INCH;
    }
    return rows;
}

bool CPngRows::Read(BYTE* pRow)
{
    if (m_nNext >= m_nRows)
        return false;
    // In an interlaced picture's last pass an even row is complete already and libpng passes over it.
    const bool bEven = m_bInterlaced && m_nNext % 2 == 0;
    BYTE* pTo = bEven ? EvenRow(m_nNext) : pRow;
    if ((m_bInterlaced && m_nNext == 0 && !ReadEvenRows()) ||
        !m_decoder->Guarded([&] { png_read_row(m_decoder->png, pTo, nullptr); }))
    {
        m_nNext = m_nRows;  // libpng's state is past use
        return false;
    }
    if (bEven)
        std::memcpy(pRow, pTo, 4 * static_cast<size_t>(m_nWidth));
    Premultiply(pRow, m_nWidth);
    ++m_nNext;
    return true;
}

// The passes before the last, which fill the even rows and leave the odd ones alone.
bool CPngRows::ReadEvenRows()
{
    return m_decoder->Guarded([&] {
        for (int nPass = 0; nPass < PASSES_BEFORE_ODD_ROWS; ++nPass)
            for (UINT y = 0; y < m_nHeight; ++y)
                png_read_row(m_decoder->png, y % 2 == 0 ? EvenRow(y) : nullptr, nullptr);
    });
}
