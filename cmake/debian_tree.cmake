# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the installed tree before it packs it (cmake/packaging.cmake): compresses
# the manual pages and adds the Debian changelog, as Debian's policy asks of a package.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${usr}/${CPACK_ZIRU_DOCDIR}")
    message(FATAL_ERROR "no ${CPACK_ZIRU_DOCDIR} in the package's tree ${usr}")
endif()
file(GLOB pages "${usr}/${CPACK_ZIRU_MANDIR}/man1/*.1")
file(COPY_FILE "${CPACK_ZIRU_CHANGELOG}" "${usr}/${CPACK_ZIRU_DOCDIR}/changelog.Debian")
foreach(file IN LISTS pages ITEMS "${usr}/${CPACK_ZIRU_DOCDIR}/changelog.Debian")
    execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "gzip ${file} failed")
    endif()
endforeach()
