# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# A DEB as Debian's policy asks: the copyright in its machine-readable form, the changelog and the manual
# page compressed without a timestamp, the program stripped.
include(GNUInstallDirs)
set(doc ${CMAKE_INSTALL_DATADIR}/doc/tervane)
foreach(file changelog tervane.1)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/${file} > ${file}.gz
    DEPENDS ${file} VERBATIM)
endforeach()
add_custom_target(debian_documents ALL DEPENDS changelog.gz tervane.1.gz)
install(FILES copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${doc})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tervane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
# The build keeps its debug information; the package does not.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Below the summary, in lines short enough for a terminal.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tervane tells the relative humidity that air has at another temperature:
type the temperature of some air, one or two relative humidities it has there,
and a second temperature, and it shows the relative humidity of the same air at
the second temperature. It also finds the dew point of the air, and works in
Celsius, Fahrenheit, Kelvin or Rankine, with the Goff-Gratch equation for the
saturation vapour pressure over water. Slider windows set the temperatures and
humidities and recalculate as they move.")
# The Qt libraries do not pull in the platform plugins that a window needs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Liberation Sans stands in for Arial, the font the windows are designed with; Qt's own texts (a field's
# context menu) in the user's language come with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")
