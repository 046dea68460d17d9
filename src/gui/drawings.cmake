# The page drawings rendered at build time (src/gui/prerender): the renderer runs on the
# offscreen platform, and its pictures are compiled in as the resource daimo_rendered.
file(GLOB drawing_svgs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/drawings/*.svg)
add_executable(daimo-render-drawings src/gui/prerender/render_drawings.cpp
  $<TARGET_OBJECTS:daimo_pages>)
target_link_libraries(daimo-render-drawings PRIVATE daimo_design daimo_app Qt6::Gui Qt6::Svg)
set(rendered_dir ${CMAKE_BINARY_DIR}/rendered_drawings)
set(rendered_cpp ${CMAKE_BINARY_DIR}/qrc_daimo_rendered.cpp)
add_custom_command(OUTPUT ${rendered_cpp}
  BYPRODUCTS ${rendered_dir}/rendered.qrc
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
    $<TARGET_FILE:daimo-render-drawings> ${CMAKE_SOURCE_DIR}/resources/drawings
    ${CMAKE_SOURCE_DIR}/resources/fonts/DaimoSymbols.ttf ${rendered_dir}
  COMMAND $<TARGET_FILE:Qt6::rcc> -name daimo_rendered ${rendered_dir}/rendered.qrc
    -o ${rendered_cpp}
  DEPENDS daimo-render-drawings ${drawing_svgs} ${CMAKE_SOURCE_DIR}/resources/fonts/DaimoSymbols.ttf
  COMMENT "Rendering the page drawings"
  VERBATIM)
set_source_files_properties(${rendered_cpp} PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOUIC ON)
target_sources(daimo_gui PRIVATE ${rendered_cpp})
