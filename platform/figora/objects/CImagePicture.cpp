#include "CImagePicture.h"

std::shared_ptr<const CImagePicture> CImagePicture::Decode(std::vector<BYTE> bytes)
{
    if (bytes.empty() || bytes.size() > MAX_FILE_BYTES || !CPictureHeader::OfBytes(bytes.data(), bytes.size()).IsRaster())
        return nullptr;
    std::unique_ptr<CReducedPicture> pixels =
        CReducedPicture::FromBytes(bytes.data(), bytes.size(), MAX_BACKDROP_SIDE, MAX_BACKDROP_SIDE);
    if (!pixels || ULONGLONG(pixels->Width()) * pixels->Height() > MAX_PIXELS)
        return nullptr;
    std::shared_ptr<CImagePicture> picture(new CImagePicture);
    picture->m_pixels = std::move(pixels);
    picture->m_bytes = std::move(bytes);
    return picture;
}
