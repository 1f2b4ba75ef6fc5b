# Warnings that apply to the project's own code only (not to system headers).
function(own_code target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
