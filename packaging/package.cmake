# The Debian package: `cmake --build --preset release --target package`
# writes zelvo_<version>_amd64.deb into the build folder. Its Depends comes
# from the libraries the binary links (dpkg-shlibdeps), plus the font that
# the PDF page is set in, which no library brings.

# Debian wants the man page, changelog and copyright compressed and
# reproducible (gzip -n: no name or time stamp inside).
function(zelvo_gzip source destination)
  set(output ${CMAKE_BINARY_DIR}/packaging/${destination})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/${source} > ${output}
    DEPENDS ${CMAKE_SOURCE_DIR}/${source} VERBATIM)
  set(zelvo_gzipped ${zelvo_gzipped} ${output} PARENT_SCOPE)
endfunction()
zelvo_gzip(docs/zelvo.1 zelvo.1.gz)
zelvo_gzip(packaging/changelog changelog.gz)
add_custom_target(zelvo_compressed_docs ALL DEPENDS ${zelvo_gzipped})

install(TARGETS zelvo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program finds its drawing module at this place relative to its own.
install(TARGETS zelvo_drawing_module LIBRARY DESTINATION ${ZELVO_DRAWING_MODULE_DIR})
install(FILES ${CMAKE_BINARY_DIR}/packaging/zelvo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvo)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "ZELVO maintainers <maintainers@zelvo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "friction loss and pressure drop of a pipeline")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "ZELVO computes the friction loss and pressure drop of one pipeline carrying\n\
a liquid or a gas: pipe from a table of standard steel pipe or defined by\n\
hand, valves and fittings by their resistance coefficients, the Darcy\n\
formula for liquids and the simplified isothermal or Weymouth formula for\n\
gases. It runs full-screen in any terminal of at least 80x25, driven from\n\
the keyboard, plots the system curve and writes each report as printer\n\
bytes, text, a PDF page and the case file. zelvo calc computes case files\n\
and CSV sweeps in batch, with table, JSON or CSV output.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
