/*
 * Builds a shared, unchangeable picture from file bytes. The pixels are decoded from the vector
 * first, and the bytes are moved in only after decoding succeeds, so a refused file leaves nothing
 * behind.
 */
#include "CImagePicture.h"

std::shared_ptr<const CImagePicture> CImagePicture::Decode(std::vector<BYTE> bytes, PictureRefusal& refusal)
{
    std::unique_ptr<CReducedPicture> pixels =
        CReducedPicture::FromBytes(bytes.data(), bytes.size(), MAX_BACKDROP_SIDE, MAX_BACKDROP_SIDE, refusal);
    if (!pixels)
        return nullptr;
    std::shared_ptr<CImagePicture> picture(new CImagePicture);
    picture->m_pixels = std::move(pixels);
    picture->m_bytes = std::move(bytes);
    return picture;
}
