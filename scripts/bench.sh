#!/usr/bin/env bash
# Sets up what is missing, builds Release in build/bench and runs every performance
# measurement: start-up, memory and idle cost of tamrix against a bare Qt program
# (tamrix_baseline) on a private X server with no window manager, then the slider and
# computation benchmarks. Prints each figure against its goal.
#
# PAIRS (default 15) sets how many alternate runs of the two programs are timed,
# IDLE_SECONDS (default 30) how long the idle programs are watched. The raw output of
# every run is kept in build/bench/perf-results.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

pairs=${PAIRS:-15}
idle_seconds=${IDLE_SECONDS:-30}
build=build/bench
results=$build/perf-results

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
targets=(tamrix tamrix_baseline perf_probe bench_slider_drag bench_computation)
if cmake --build "$build" --target help | grep -w bench_slider_step >/dev/null; then
    targets+=(bench_slider_step)
fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}" >/dev/null

rm -rf "$results"
mkdir -p "$results"
mkdir -m 700 "$results/runtime"
export XDG_RUNTIME_DIR=$PWD/$results/runtime
unset QT_QPA_PLATFORM

# A private X server; -displayfd picks a free display and says which once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$results/display" 2>"$results/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    [ -s "$results/display" ] && break
    sleep 0.1
done
display=$(head -n1 "$results/display")
[ -n "$display" ] || { echo "Xvfb did not start (see $results/xvfb.log)" >&2; exit 1; }
export DISPLAY=:$display

probe=$build/perf_probe
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# key FILE: the value of key in a probe output file.
value() { sed -n "s/^$1=//p" "$2"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# verdict VALUE OP GOAL: "ok" or "MISSED".
verdict() { awk -v v="$1" -v g="$3" -v op="$2" 'BEGIN { ok = (op == "<=") ? v <= g : v < g; print ok ? "ok" : "MISSED" }'; }

table=()
missed=0
row() { # name, figure text, verdict or ""
    table+=("$(printf '%-30s %s%s' "$1" "$2" "${3:+  $3}")")
    if [ "${3:-}" = MISSED ]; then missed=$((missed + 1)); fi
}

echo "Start-up and memory: $pairs pairs of runs, tamrix then the baseline (one warm-up pair first)"
app_run() {
    "$probe" --wait-map --press Return --wait-map \
        --settle 300 --keys Tab,Tab --settle 200 --grab --keys Right --settle 300 --changed slider \
        --memory app --smaps "$results/app.smaps" -- "$build/tamrix" >"$1"
}
base_run() {
    "$probe" --wait-map --settle 300 --memory base --smaps "$results/base.smaps" \
        -- "$build/tamrix_baseline" >"$1"
}
for i in $(seq 0 "$pairs"); do
    app_run "$results/app.$i"
    base_run "$results/base.$i"
done

series() { # prefix key: one value a timed run
    for i in $(seq 1 "$pairs"); do value "$2" "$results/$1.$i"; done
}
ratios() { # key-of-app key-of-base
    for i in $(seq 1 "$pairs"); do
        awk -v a="$(value "$1" "$results/app.$i")" -v b="$(value "$2" "$results/base.$i")" \
            'BEGIN { printf "%.6f\n", a / b }'
    done
}
handovers() {
    for i in $(seq 1 "$pairs"); do
        awk -v m="$(value map2_ms "$results/app.$i")" -v p="$(value press1_ms "$results/app.$i")" \
            'BEGIN { printf "%.3f\n", m - p }'
    done
}

splash=$(series app map1_ms | median)
base_map=$(series base map1_ms | median)
startup_ratio=$(ratios map1_ms map1_ms | median)
row startup_to_splash_ms "$(printf 'median %.1f  baseline %.1f  ratio %.2f  (goal <= 1.10)' \
    "$splash" "$base_map" "$startup_ratio")" "$(verdict "$startup_ratio" '<=' 1.10)"
handover=$(handovers | median)
row startup_to_calculator_ms "$(printf 'median %.1f  (key pressed at the splash map)' \
    "$(series app map2_ms | median)")"
row handover_ms "$(printf 'median %.1f  from the key in the splash to the calculator mapped  (goal < 5)' \
    "$handover")" "$(verdict "$handover" '<' 5)"

rss=$(series app app_rss_kb | median)
base_rss=$(series base base_rss_kb | median)
rss_ratio=$(ratios app_rss_kb base_rss_kb | median)
row rss_kb "$(printf 'median %.0f  baseline %.0f  ratio %.2f  (goal <= 1.15)' \
    "$rss" "$base_rss" "$rss_ratio")" "$(verdict "$rss_ratio" '<=' 1.15)"
row pss_kb "$(printf 'median %.0f  baseline %.0f  (proportional share, for reference)' \
    "$(series app app_pss_kb | median)" "$(series base base_pss_kb | median)")"

moved=$(series app slider_changed_px | awk '$1 <= 0 { bad++ } END { print bad ? "no" : "yes" }')
row check_slider_moved "$moved: Right after Tab,Tab changed $(value slider_changed_px "$results/app.$pairs") px in $(value slider_changed_box "$results/app.$pairs")"

echo "Idle: ${idle_seconds} s of each program after its window is up"
"$probe" --timeout 60 --wait-map --wait-map --settle 1000 --idle "$idle_seconds" idle \
    -- "$build/tamrix" >"$results/app.idle"
"$probe" --timeout 60 --wait-map --settle 1000 --idle "$idle_seconds" idle \
    -- "$build/tamrix_baseline" >"$results/base.idle"
idle() { value "idle_$1" "$results/$2.idle"; }
row idle_cpu_percent "$(printf '%.4f %% of one core (%.1f ms run time, %s ms by utime+stime)  baseline %.4f %%  (goal < 0.1)' \
    "$(idle cpu_percent app)" "$(idle cpu_run_ms app)" "$(idle cpu_ticks_ms app)" \
    "$(idle cpu_percent base)")" "$(verdict "$(idle cpu_percent app)" '<' 0.1)"
row splash_timer_handover_ms "$(awk -v a="$(value map2_ms "$results/app.idle")" \
    -v b="$(value map1_ms "$results/app.idle")" 'BEGIN { printf "%.1f after the splash mapped (its 1000 ms timer starts just before)", a - b }')"
row idle_main_thread_wakeups "$(idle main_wakeups app) in $(idle seconds app) s (the splash timer stops at the hand-over)  baseline $(idle main_wakeups base)"
activations=$(($(idle focus_events app) + $(idle map_events app) + $(idle unmap_events app) +
    $(idle configure_events app) + $(idle property_events app)))
row idle_x_requests "$(idle x_requests app) ($(idle x_requests_by app))  (goal 0)" \
    "$(verdict "$(idle x_requests app)" '<=' 0)"
row idle_repaints "$(idle damage_events app) damage, $(idle expose_events app) expose  (goal 0)" \
    "$(verdict "$(idle damage_events app)" '<=' 0)"
row idle_activations "$(idle focus_events app) focus, $(idle map_events app) map, $(idle unmap_events app) unmap, $(idle configure_events app) stacking, $(idle property_events app) property  (goal 0)" \
    "$(verdict "$activations" '<=' 0)"

# Benchmarks on the same X server, so that a repaint also reaches the screen.
export QT_QPA_PLATFORM=xcb
bench_csv() { # program output: CSV rows "name,real_time,time_unit,step_seconds"
    "$build/$1" --benchmark_out="$results/$1.csv" --benchmark_out_format=csv \
        >"$results/$1.txt" 2>&1
    awk -F, '
        /^name,/ { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); col[$i] = i }; next }
        col["name"] { n = $1; gsub(/"/, "", n)
                      s = ("step" in col) ? $(col["step"]) : ""
                      print n "," $(col["real_time"]) "," $(col["time_unit"]) "," s "," $(col["error_occurred"]) }' \
        "$results/$1.csv"
}
in_us() { awk -v t="$1" -v u="$2" 'BEGIN { f = (u == "ns") ? 0.001 : (u == "ms") ? 1000 : (u == "s") ? 1e6 : 1; printf "%.3f", t * f }'; }

echo "Slider and computation benchmarks"
while IFS=, read -r name time unit step error; do
    [ "$error" = true ] && { row "$name" "failed (see $results/bench_slider_drag.txt)" MISSED; continue; }
    per_step=$(awk -v s="$step" 'BEGIN { printf "%.3f", s * 1e6 }')
    case $name in
    BM_SliderDrag/0*) row slider_drag_step_us "$per_step per step, handlers only  (goal < 20)" "$(verdict "$per_step" '<' 20)" ;;
    BM_SliderDrag/1*) row slider_drag_step_repaint_us "$per_step per step, painted and flushed  (goal < 1000)" "$(verdict "$per_step" '<' 1000)" ;;
    esac
done < <(bench_csv bench_slider_drag)

if [ -x "$build/bench_slider_step" ]; then
    while IFS=, read -r name time unit _ error; do
        [ "$error" = true ] && { row "$name" "failed (see $results/bench_slider_step.txt)" MISSED; continue; }
        us=$(in_us "$time" "$unit")
        case $name in
        BM_SliderStepWithRepaint*) row slider_step_repaint_us "$us per step, whole window repainted  (goal < 1000)" "$(verdict "$us" '<' 1000)" ;;
        BM_SliderStep*) row slider_step_us "$us per step, handlers only  (goal < 20)" "$(verdict "$us" '<' 20)" ;;
        esac
    done < <(bench_csv bench_slider_step)
fi

while IFS=, read -r name time unit _ _; do
    row "computation ${name#BM_}" "$(printf '%s %s' "$time" "$unit")"
done < <(bench_csv bench_computation)

echo
echo "Resident memory by mapping, tamrix minus baseline (kB, the last pair):"
awk 'NR == FNR { base[$4] = $1; next } { app[$4] = $1 }
     END { for (m in base) if (!(m in app)) app[m] = 0
           for (m in app) { d = app[m] - base[m]; if (d != 0) printf "%+7d  %s\n", d, m } }' \
    "$results/base.smaps" "$results/app.smaps" | sort -rn | head -n 10

echo
echo "Tamrix performance (Release; Xvfb, no window manager; $pairs pairs; $(nproc) CPUs, load $load_before -> $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%s\n' "${table[@]}"
if [ "$missed" -eq 0 ]; then
    echo "All goals met."
else
    echo "$missed goal(s) missed."
fi
