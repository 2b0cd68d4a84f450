/* The colour chooser's template and controls, for templates of one's own
   (CC_ENABLETEMPLATE, with the same ids) and for scripts that drive the
   dialog. Plain #defines, so that resource scripts read them too. The swatch
   grids, the field, the bar and the preview are the classes of
   platform/ui/color_chooser_parts.h. */
#pragma once

/* The platform's own template and soft-key menu. */
#define IDD_CHOOSECOLOR 7200
#define IDM_CHOOSECOLOR_SOFTKEYS 7201

#define COLOR_LUMSCROLL 702 /* the lightness bar */
#define COLOR_RED 706       /* edit, 0..255 */
#define COLOR_GREEN 707
#define COLOR_BLUE 708
#define COLOR_CURRENT 709  /* the preview of the chosen colour */
#define COLOR_RAINBOW 710  /* the hue/saturation field */
#define COLOR_ADD 712      /* button: the chosen colour into the custom colours */
#define COLOR_BOX1 720     /* the basic colours, 16 x 3 */
#define COLOR_CUSTOM1 721  /* the custom colours, 16 x 1 */
#define COLOR_REDACCEL 726 /* the labels of the three edits */
#define COLOR_GREENACCEL 727
#define COLOR_BLUEACCEL 728
#define COLOR_REDSPIN 730 /* up-downs of the three edits */
#define COLOR_GREENSPIN 731
#define COLOR_BLUESPIN 732
