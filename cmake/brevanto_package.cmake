# The Debian package, made by CPack from the install rules: `make package` in the build
# folder gives brevanto_<version>_<architecture>.deb there. Its dependencies are read from
# the programs themselves by dpkg-shlibdeps, so they follow whatever Qt the build links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brevanto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(BREVANTO_PACKAGE_CONTACT "Brevanto maintainers <maintainers@brevanto.invalid>"
  CACHE STRING "The package's Maintainer field: a name and an e-mail address")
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
# The exported netlists run in ngspice; the programs themselves never call it.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS ngspice)
set(CPACK_STRIP_FILES ON)
# Only the package: a source archive of this tree is git's job.
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
