#!/usr/bin/env bash
# Converts the same clips with the same options by RIVe10141.exe and by the ffmpeg tool,
# interleaved, and prints the wall-time ratio (ours / tool) and the PSNR of each output against
# its source, measured by the ffmpeg tool's psnr filter. The clips: 720p and 360p downloads,
# a 1080i broadcast clip (both deinterlace it with bwdif) and a phone clip stored sideways
# (both turn it upright: the tool does so by default).
#   converter_bench.sh PATH/TO/RIVe10141.exe [ROUNDS [CLIP...]]
# CLIP (720p, 360p, 1080i, phone) runs only the jobs of those clips.
set -euo pipefail

rounds=${2:-3}
wanted=" ${*:3} "
work=$(mktemp -d /tmp/qm-bench-converter-XXXXXX)
trap 'rm -rf "$work"' EXIT
converter=$1

# Ten seconds of moving test picture with light grain and a tone, as H.264/AAC like a download.
make_source() {  # name size
  ffmpeg -v error -y -f lavfi -i "testsrc2=size=$2:rate=30:duration=10" \
    -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=10" \
    -vf "noise=alls=6:allf=t" -c:v libx264 -preset veryfast -crf 20 -pix_fmt yuv420p \
    -c:a aac -b:a 128k -ac 2 "$work/$1"
}

# The video stream's bit rate in kb/s, from its packets.
video_kbps() {  # file seconds
  ffprobe -v error -select_streams v:0 -show_entries packet=size -of csv=p=0 "$1" |
    awk -v seconds="$2" '{ bytes += $1 } END { printf "%.0f", bytes * 8 / seconds / 1000 }'
}

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

seconds() {  # runs the command, prints its wall time in seconds
  local start end
  start=$(date +%s.%N)
  "$@" > /dev/null 2>&1
  end=$(date +%s.%N)
  calc "$end - $start"
}

# Frames are paired by their order, not their timestamps: the ffmpeg tool's AVI has a gap
# after its first frame (the MP3 coder's delay shifts its video by one frame), which would
# otherwise be measured instead of the coding.
psnr() {  # output source
  ffmpeg -v info -i "$1" -i "$2" -lavfi \
    "[0:v]settb=1/1000,setpts=N*40[a];[1:v]settb=1/1000,setpts=N*40[b];[a][b]psnr" -f null - 2>&1 |
    sed -n 's/.*PSNR.* average:\([0-9.inf]*\).*/\1/p' | tail -1
}

# Interlaced 1080-line broadcast video: fields of a 50 Hz picture woven top field first, coded
# as interlaced H.264 in MPEG-TS.
make_interlaced() {  # name
  ffmpeg -v error -y -f lavfi -i "testsrc2=size=1920x1080:rate=50:duration=10" \
    -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=10" \
    -vf "noise=alls=6:allf=t,tinterlace=mode=interleave_top,setfield=tff" -c:v libx264 \
    -preset veryfast -crf 20 -flags +ildct+ilme -x264-params tff=1 -c:a mp2 -b:a 192k \
    -f mpegts "$work/$1"
}

# A phone clip held upright: 1080x1920 pictures stored turned a quarter counterclockwise, with
# the display matrix that turns them back (the tool sets one only when copying a stream).
make_phone() {  # name
  ffmpeg -v error -y -f lavfi -i "testsrc2=size=1080x1920:rate=30:duration=10" \
    -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=10" \
    -vf "noise=alls=6:allf=t,transpose=cclock" -c:v libx264 -preset veryfast -crf 20 \
    -pix_fmt yuv420p -c:a aac -b:a 128k -ac 2 "$work/sideways.mp4"
  ffmpeg -v error -y -i "$work/sideways.mp4" -c copy -metadata:s:v rotate=270 "$work/$1"
}

chosen() { [[ $wanted == "  " || $wanted == *" $1 "* ]]; }
if chosen 720p; then make_source src720.mp4 1280x720; fi
if chosen 360p; then make_source src360.mp4 640x360; fi
if chosen 1080i; then make_interlaced src1080i.ts; fi
if chosen phone; then make_phone srcphone.mp4; fi

printf '%-6s %-9s %9s %9s %7s %10s %10s %8s %9s %9s\n' clip bitrate ours_s tool_s ratio ours_dB \
  tool_dB delta_dB ours_kbps tool_kbps
total_ours=0
total_tool=0
# clip, source file, video rate, the tool's extra filters
jobs=(
  "720p src720.mp4 800k -"
  "720p src720.mp4 1500k -"
  "360p src360.mp4 800k -"
  "360p src360.mp4 1500k -"
  "1080i src1080i.ts 4000k bwdif=mode=send_frame:parity=auto:deint=interlaced"
  "phone srcphone.mp4 4000k -"
)
for job in "${jobs[@]}"; do
  read -r clip file rate filters <<< "$job"
  chosen "$clip" || continue
  source="$work/$file"
  tool_filters=()
  [[ $filters != - ]] && tool_filters=(-vf "$filters")
  ours=0
  tool=0
  for ((round = 0; round < rounds; ++round)); do
    t=$(seconds "$converter" -i "$source" -f avi -vcodec mpeg4 -b "$rate" -ab 128k -y "$work/ours.avi")
    ours=$(calc "$ours + $t")
    # The converter holds one-pass MPEG-4 to an eighth of the rate as tolerance; the tool's
    # default (4 Mbit) would write up to twice the bits, and a different job.
    t=$(seconds ffmpeg -v error -nostdin -y -i "$source" "${tool_filters[@]}" -f avi -c:v mpeg4 \
      -vtag XVID -b:v "$rate" -bt "$(( ${rate%k} / 8 ))k" -c:a libmp3lame -b:a 128k \
      "$work/tool.avi")
    tool=$(calc "$tool + $t")
  done
  ours_db=$(psnr "$work/ours.avi" "$source")
  tool_db=$(psnr "$work/tool.avi" "$source")
  printf '%-6s %-9s %9.2f %9.2f %7.3f %10.2f %10.2f %8.2f %9s %9s\n' "$clip" "$rate" \
    "$(calc "$ours / $rounds")" "$(calc "$tool / $rounds")" \
    "$(calc "$ours / $tool")" "$ours_db" "$tool_db" "$(calc "$ours_db - $tool_db")" \
    "$(video_kbps "$work/ours.avi" 10)" "$(video_kbps "$work/tool.avi" 10)"
  # The overall ratio stays that of the four download jobs, comparable with earlier runs.
  if [[ $clip == 720p || $clip == 360p ]]; then
    total_ours=$(calc "$total_ours + $ours")
    total_tool=$(calc "$total_tool + $tool")
  fi
done
if [[ $total_tool != 0 ]]; then
  printf 'overall wall-time ratio of the 720p and 360p jobs (ours / tool): %.3f  (goal <= 0.90)\n' \
    "$(calc "$total_ours / $total_tool")"
fi
printf 'goals: 1080i and phone ratio <= 1.0 each; PSNR within 0.3 dB of the tool\n'
