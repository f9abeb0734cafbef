# The picture libraries of the native build, from Debian's -dev packages (libpng-dev, libjpeg-dev,
# libtiff-dev, libopenjp2-7-dev, libgif-dev, zlib1g-dev), under the same target names as the
# Windows build: qor::zlib, qor::png, qor::jpeg, qor::tiff, qor::openjp2, qor::gif, qor::picture_libs.
# Debian's libjpeg is libjpeg-turbo with the 6.2 interface (JPEG_LIB_VERSION 62), not 8.

find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(TIFF REQUIRED)
find_package(GIF REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(QOR_OPENJP2 REQUIRED IMPORTED_TARGET GLOBAL libopenjp2)

function(qor_native_dep name target)
  add_library(qor::${name} INTERFACE IMPORTED GLOBAL)
  set_property(TARGET qor::${name} PROPERTY INTERFACE_LINK_LIBRARIES ${target})
endfunction()

qor_native_dep(zlib    ZLIB::ZLIB)
qor_native_dep(png     PNG::PNG)
qor_native_dep(jpeg    JPEG::JPEG)
qor_native_dep(tiff    TIFF::TIFF)
qor_native_dep(openjp2 PkgConfig::QOR_OPENJP2)
qor_native_dep(gif     GIF::GIF)

add_library(qor::picture_libs INTERFACE IMPORTED GLOBAL)
set_property(TARGET qor::picture_libs PROPERTY INTERFACE_LINK_LIBRARIES
  qor::png qor::tiff qor::jpeg qor::openjp2 qor::gif qor::zlib)
