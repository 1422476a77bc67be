# SPDX-License-Identifier: LGPL-2.1-or-later
# Every test runs in the same surroundings whatever the machine has: the
# fonts (a font configuration holding only DejaVu Sans, the sans-serif that
# stands in where the embedded fonts are left out), the locale, the XDG
# folders and no input method, display or Qt settings of the desktop.
# CTest reads the script below before it starts any test, and every test
# inherits what it sets; the end-to-end harness passes FONTCONFIG_FILE on to
# the programs and window managers it starts.
set(quelt_test_home ${CMAKE_BINARY_DIR}/test-environment)
set(quelt_test_fonts ${quelt_test_home}/fonts)
file(REMOVE_RECURSE ${quelt_test_fonts})
file(MAKE_DIRECTORY ${quelt_test_fonts} ${quelt_test_home}/config ${quelt_test_home}/data ${quelt_test_home}/cache)
foreach(face DejaVuSans.ttf DejaVuSans-Bold.ttf)
  find_file(QUELT_TEST_FONT_${face} ${face} PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
  if(QUELT_TEST_FONT_${face})
    file(CREATE_LINK ${QUELT_TEST_FONT_${face}} ${quelt_test_fonts}/${face} SYMBOLIC)
  else()
    message(WARNING "fonts-dejavu-core's ${face} not found: the tests have no sans-serif (scripts/deps test installs it)")
  endif()
endforeach()

# Rendered as Debian renders by default: smoothed, slightly hinted.
file(CONFIGURE OUTPUT ${quelt_test_home}/fonts.conf @ONLY CONTENT [[
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>@quelt_test_fonts@</dir>
  <cachedir>@quelt_test_home@/cache/fontconfig</cachedir>
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>Sans Serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <match target="pattern">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
</fontconfig>
]])

set(quelt_desktop_settings
  # input methods
  QT_IM_MODULE GTK_IM_MODULE XMODIFIERS
  # the user's display and desktop
  DISPLAY WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE DESKTOP_SESSION
  # Qt's platform, theme, style and scaling
  QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
  QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING QT_AUTO_SCREEN_SCALE_FACTOR QT_SCALE_FACTOR_ROUNDING_POLICY
  QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
  # fonts and locale beyond the ones set below
  FONTCONFIG_PATH FONTCONFIG_SYSROOT LANGUAGE)
file(CONFIGURE OUTPUT ${quelt_test_home}/environment.cmake @ONLY CONTENT [[
set(ENV{FONTCONFIG_FILE} "@quelt_test_home@/fonts.conf")
set(ENV{LANG} C.UTF-8)
set(ENV{LC_ALL} C.UTF-8)
set(ENV{XDG_CONFIG_HOME} "@quelt_test_home@/config")
set(ENV{XDG_DATA_HOME} "@quelt_test_home@/data")
set(ENV{XDG_CACHE_HOME} "@quelt_test_home@/cache")
set(ENV{XDG_CONFIG_DIRS} /etc/xdg)
set(ENV{XDG_DATA_DIRS} /usr/share)
foreach(setting @quelt_desktop_settings@)
  unset(ENV{${setting}})
endforeach()
]])
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${quelt_test_home}/environment.cmake)
