# What a build tree needs beside its programs so that they run from any working folder:
#   <build>/fonts/   the label font, copied from the system's fonts-quicksand (not committed)
#   <build>/assets   a link to the committed assets
# Hosts look for ../fonts and ../assets beside their program (bin/).
find_file(PLUM_LABEL_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand NO_DEFAULT_PATH)
if(NOT PLUM_LABEL_FONT)
  message(FATAL_ERROR "The label font Quicksand-Bold.ttf was not found: install Debian's fonts-quicksand")
endif()
set(PLUM_FONT_DIR ${CMAKE_BINARY_DIR}/fonts)
add_custom_command(
  OUTPUT ${PLUM_FONT_DIR}/Quicksand-Bold.ttf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PLUM_FONT_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PLUM_LABEL_FONT} ${PLUM_FONT_DIR}/Quicksand-Bold.ttf
  DEPENDS ${PLUM_LABEL_FONT})
add_custom_target(label_font ALL DEPENDS ${PLUM_FONT_DIR}/Quicksand-Bold.ttf)
install(FILES ${PLUM_LABEL_FONT} DESTINATION share/plumbakery/fonts)

set(PLUM_ASSET_SOURCE ${CMAKE_SOURCE_DIR}/assets)
file(REMOVE ${CMAKE_BINARY_DIR}/assets)
file(CREATE_LINK ${PLUM_ASSET_SOURCE} ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
if(EXISTS ${PLUM_ASSET_SOURCE})
  install(DIRECTORY ${PLUM_ASSET_SOURCE}/ DESTINATION share/plumbakery/assets)
endif()
