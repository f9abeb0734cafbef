/* Resource numbers of the data stored in QOR.exe. Read by the resource compiler and by C++. */
#pragma once

#define RES_PROGRAM_ICON 1          /* icon group: 256 (PNG), 48, 32, 24, 16 */
#define RES_MANIFEST 1              /* RT_MANIFEST */

/* RCDATA: a menu icon's number is 100 + its image number (images 19 to 30). */
#define RES_MENU_ICON_BASE 100
#define RES_ICON_QUIT 119           /* 34 x 32, no transparency */
#define RES_ICON_NIGHT_MODE 120     /* 32 x 40 */
#define RES_ICON_SHUTDOWN 121
#define RES_ICON_MOUSEOVER 122
#define RES_ICON_SEARCH 123
#define RES_ICON_RESTART 124
#define RES_ICON_DELETE 125
#define RES_ICON_NEW_ENTRY 126
#define RES_ICON_CUT 127
#define RES_ICON_PASTE 128
#define RES_ICON_COPY 129
#define RES_ICON_EDIT 130

#define RES_DEFAULT_BACKGROUND 114  /* RCDATA: 1024 x 768 JPEG */
#define RES_FONT_ICON_WORKS 200     /* RCDATA: TrueType, face "Icon-Works Regular" */
#define RES_FONT_SOFTWARE_KIT 201   /* RCDATA: TrueType, face "Software Kit 7" */
