# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack from the install rules: `make package` in the build
# folder gives brevanto_<version>_<architecture>.deb there. Its dependencies are read from
# the programs themselves by dpkg-shlibdeps, so they follow whatever Qt the build links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brevanto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${BREVANTO_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "output matching network of a VHF transistor power amplifier")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Brevanto sizes the output network of a VHF transistor final stage: the RF
choke and the series inductor, the series and shunt capacitors C1 and C2
for a conjugate match to the load, and the peak collector voltage and
current for an output power in class A. One window, in Italian.
.
brevanto-cli runs the same calculations from a shell, checks the network
across a band (return loss, harmonics, part stress) and exports it as an
ngspice netlist and a Touchstone file.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The one dependency no binary names: the window's places and line breaks are measured in
# Liberation Sans, and another face overflows its labels. Qt's own dialogs and menus read
# Italian from Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
# The exported netlists run in ngspice; the programs themselves never call it.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS ngspice)
set(CPACK_STRIP_FILES ON)
# Two builds of the package give the same bytes: CPack stamps the archives' members with
# SOURCE_DATE_EPOCH where it is set, so cpack sets it to the release date unless the
# caller has.
execute_process(COMMAND date -u -d ${BREVANTO_RELEASE_DATE} +%s
  OUTPUT_VARIABLE BREVANTO_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/brevanto_cpack_options.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE}
  "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n"
  "  set(ENV{SOURCE_DATE_EPOCH} ${BREVANTO_RELEASE_EPOCH})\n"
  "endif()\n")
# Only the package: a source archive of this tree is git's job.
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
