# Sourced by the CI scripts. paso DESCRIPTION COMMAND...: runs a step with
# its output kept aside in $temporal/paso.log and shows it only when the step
# fails, then ends the script. The caller sets `temporal` and `ci_nombre`.
paso() {
  descripcion=$1
  shift
  if ! "$@" >"$temporal/paso.log" 2>&1; then
    echo "$ci_nombre: falla: $descripcion" >&2
    tail -n 200 "$temporal/paso.log" >&2
    exit 1
  fi
}
