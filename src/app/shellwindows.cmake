# The small windows of the application shell: language switching, preferences and
# folder browser, about box and help window.
target_sources(salvoria_ui PRIVATE
  language/MultiLanguage.cpp
  language/ObjectPath.cpp
  language/PropertyWriter.cpp
  language/ScriptInteger.cpp
  language/ScriptParser.cpp
  language/ScriptResource.cpp
  preferences/TDurchsuchenForm.cpp
  preferences/TVoreinstForm.cpp
  preferences/VoreinstPages.cpp
  about/TAboutBox.cpp
  about/ProductPicture.cpp
  help/HelpBrowser.cpp
  help/HelpPages.cpp
  help/THilfeInhaltForm.cpp)

qt_add_resources(salvoria_ui shellwindows
  PREFIX "/"
  BASE "${PROJECT_SOURCE_DIR}/resources"
  FILES "${PROJECT_SOURCE_DIR}/resources/lang/Voreinst.txt")

# The help pages live beside the program in Doku/, where the help window looks for them.
set(SHELL_DOKU_PAGES GB.html Anmeldung.html Datensaetze.html Termine.html Auswertung.html Einstellungen.html)
set(SHELL_DOKU_COPIES "")
foreach(page IN LISTS SHELL_DOKU_PAGES)
  set(source "${PROJECT_SOURCE_DIR}/resources/Doku/${page}")
  set(copy "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Doku/${page}")
  add_custom_command(OUTPUT "${copy}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${source}" "${copy}"
    DEPENDS "${source}"
    COMMENT "Copying help page ${page}")
  list(APPEND SHELL_DOKU_COPIES "${copy}")
endforeach()
add_custom_target(shellwindows_doku ALL DEPENDS ${SHELL_DOKU_COPIES})
add_dependencies(salvoria_ui shellwindows_doku)
