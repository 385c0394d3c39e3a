// SPDX-License-Identifier: GPL-3.0-or-later
// gfx_jpeg_fixtures FOLDER: writes the JPEG pictures the gfx tests start from, with TurboJPEG.
// Their bytes are kept under fixtures/, so the tests read the same files on every platform,
// also where TurboJPEG does not exist; run this again only to change them.

#include <turbojpeg.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A w x h smooth colour field: red 200, green stepping down the rows, blue 60.
bool Write(const std::string& path, int w, int h, int subsampling, int flags) {
    std::vector<unsigned char> rgb(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
            p[0] = 200, p[1] = static_cast<unsigned char>(40 + y % 50), p[2] = 60;
        }
    tjhandle handle = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const bool made = tjCompress2(handle, rgb.data(), w, 0, h, TJPF_RGB, &out, &size, subsampling, 90, flags) == 0;
    if (made)
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out), std::streamsize(size));
    tjFree(out);
    tjDestroy(handle);
    return made;
}

}   // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gfx_jpeg_fixtures FOLDER\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const bool made = Write(folder + "field-64x48.jpg", 64, 48, TJSAMP_420, 0) &&
                      Write(folder + "field-400x300.jpg", 400, 300, TJSAMP_420, 0) &&
                      Write(folder + "field-64x48-progressive.jpg", 64, 48, TJSAMP_444, TJFLAG_PROGRESSIVE);
    return made ? 0 : 1;
}
