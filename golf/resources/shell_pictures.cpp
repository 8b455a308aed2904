// The background pictures (9050 to 9053) and the program icon (99). Their bytes are built into the
// program by the tevora_embed CMake helper (golf/CMakeLists.txt) from resources/pictures and
// resources/icons.
#include "os2.h"
#include "pmwin_ext.h"
#include "golf/resources/shell_ids.h"

extern const RESBLOB res_9050_bmp;  // 630 x 420, 1 bit per pixel
extern const RESBLOB res_9051_bmp;  // 630 x 470, 24 bits per pixel
extern const RESBLOB res_9052_bmp;
extern const RESBLOB res_9053_bmp;
extern const RESBLOB res_99_32_png;  // 32 x 32, the size of a system icon

extern const RESOURCE shell_pictures_resources[] = {
    {RT_BITMAP, BMP_BACKGROUND, &res_9050_bmp, 1},
    {RT_BITMAP, BMP_BACKGROUND_1, &res_9051_bmp, 1},
    {RT_BITMAP, BMP_BACKGROUND_2, &res_9052_bmp, 1},
    {RT_BITMAP, BMP_BACKGROUND_3, &res_9053_bmp, 1},
    {RT_POINTER, ICON_TEVORA, &res_99_32_png, 1},
    {RT_POINTER, ID_MAINMENU, &res_99_32_png, 1},  // the main frame's icon (FCF_ICON, its resource id)
};
extern const ULONG shell_pictures_resource_count =
    sizeof shell_pictures_resources / sizeof shell_pictures_resources[0];
