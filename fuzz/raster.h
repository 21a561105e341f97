// raster.h - for the map harnesses: later drawing goes into a small raster, so that the
// kernel's own filling of what the routines draw (the pieces of band fills, by the share of each
// pixel they cover) meets the hostile values too, not only the call log.
#ifndef FUZZ_RASTER_H
#define FUZZ_RASTER_H

#include <cairo.h>

#include "tarvlink.h"

namespace hostile {

inline void drawIntoRaster()
{
    static cairo_surface_t* const raster = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 160, 120);
    tarv::linkRasterTarget(raster);
}

}  // namespace hostile

#endif
