#!/usr/bin/env bash
# zelvo calc --method exact against the open engineering library fluids
# (python3-fluids 1.0.22): gas lines at 10, 50 and 90 % of their choked flow
# and at 120 % of it, with the outlet pressure and drop fluids.isothermal_gas
# gives at the Colebrook factor of the flow, computed once by
# tools/exact_method_cli_reference.py. Feasible flows agree within 0.1 %;
# flows beyond choking have no outlet pressure and no drop, and say so.
# Argument: path of zelvo.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/cli_lib.sh"
cli_begin "$1"

# size,roughness,length,P1,T,Sg,cP,SCFM,P2 psia,drop psi (empty: beyond choked flow)
cat >reference.txt <<'ROWS'
1,0.00015,10,14.7,60,0.6,0.011,19.0191,14.656123266505954,0.043876733494045084
1,0.00015,10,14.7,60,0.6,0.011,95.0956,13.673532063801444,1.0264679361985554
1,0.00015,10,14.7,60,0.6,0.011,171.172,10.239237056809882,4.460762943190117
1,0.00015,10,14.7,60,0.6,0.011,228.23,,
1,0.003,1000,100,60,0.6,0.011,11.2727,99.49211588402432,0.5078841159756848
1,0.003,1000,100,60,0.6,0.011,56.3635,86.71286189412308,13.28713810587692
1,0.003,1000,100,60,0.6,0.011,101.454,44.33997231152259,55.66002768847741
1,0.003,1000,100,60,0.6,0.011,135.272,,
1,0.0002,100,500,100,1.0,0.018,196.031,497.79707046223183,2.2029295377681706
1,0.0002,100,500,100,1.0,0.018,980.153,442.21727495477387,57.78272504522613
1,0.0002,100,500,100,1.0,0.018,1764.28,259.3706432115502,240.6293567884498
1,0.0002,100,500,100,1.0,0.018,2352.37,,
2,0.00015,10,14.7,60,0.6,0.011,93.3344,14.670999621067185,0.02900037893281393
2,0.00015,10,14.7,60,0.6,0.011,466.672,13.991942455724537,0.7080575442754622
2,0.00015,10,14.7,60,0.6,0.011,840.01,11.397601474636271,3.302398525363728
2,0.00015,10,14.7,60,0.6,0.011,1120.01,,
2,0.003,1000,100,60,0.6,0.011,69.9037,99.50332508878333,0.4966749112166724
2,0.003,1000,100,60,0.6,0.011,349.519,86.91020472473373,13.089795275266269
2,0.003,1000,100,60,0.6,0.011,629.133,45.23975383226955,54.76024616773045
2,0.003,1000,100,60,0.6,0.011,838.844,,
2,0.0002,100,500,100,1.0,0.018,1095.78,498.068827193786,1.9311728062140219
2,0.0002,100,500,100,1.0,0.018,5478.9,448.97620019426694,51.02379980573306
2,0.0002,100,500,100,1.0,0.018,9862.02,285.64213619976005,214.35786380023995
2,0.0002,100,500,100,1.0,0.018,13149.4,,
4,0.00015,10,14.7,60,0.6,0.011,421.751,14.68228644221047,0.017713557789528878
4,0.00015,10,14.7,60,0.6,0.011,2108.75,14.249556098597948,0.4504439014020516
4,0.00015,10,14.7,60,0.6,0.011,3795.76,12.399196327982333,2.3008036720176666
4,0.00015,10,14.7,60,0.6,0.011,5061.01,,
4,0.003,1000,100,60,0.6,0.011,410.7,99.5191267689798,0.4808732310201975
4,0.003,1000,100,60,0.6,0.011,2053.5,87.27310367324749,12.72689632675251
4,0.003,1000,100,60,0.6,0.011,3696.3,46.87853143700886,53.12146856299114
4,0.003,1000,100,60,0.6,0.011,4928.4,,
4,0.0002,100,500,100,1.0,0.018,5696.76,498.4177428477971,1.5822571522028852
4,0.0002,100,500,100,1.0,0.018,28483.8,457.8074580651465,42.19254193485352
4,0.0002,100,500,100,1.0,0.018,51270.9,318.6140861864533,181.38591381354672
4,0.0002,100,500,100,1.0,0.018,68361.2,,
10,0.00015,10,14.7,60,0.6,0.011,3084.05,14.691971240890357,0.00802875910964218
10,0.00015,10,14.7,60,0.6,0.011,15420.3,14.484985190206892,0.21501480979310728
10,0.00015,10,14.7,60,0.6,0.011,27756.5,13.424601270541443,1.2753987294585567
10,0.00015,10,14.7,60,0.6,0.011,37008.6,,
10,0.003,1000,100,60,0.6,0.011,4440.93,99.55788591349264,0.4421140865073596
10,0.003,1000,100,60,0.6,0.011,22204.7,88.25768928054927,11.742310719450728
10,0.003,1000,100,60,0.6,0.011,39968.4,51.05021287105006,48.94978712894994
10,0.003,1000,100,60,0.6,0.011,53291.2,,
10,0.0002,100,500,100,1.0,0.018,50063.5,498.95365242731145,1.0463475726885463
10,0.0002,100,500,100,1.0,0.018,250317.0,471.51271365738194,28.487286342618063
10,0.0002,100,500,100,1.0,0.018,450571.0,369.3405507826033,130.65944921739668
10,0.0002,100,500,100,1.0,0.018,600762.0,,
ROWS

{
  echo "pipe.nominal_size,pipe.schedule,pipe.roughness,pipe.length,fluid.type,fluid.inlet_temperature,fluid.inlet_pressure,fluid.viscosity,fluid.viscosity_units,fluid.specific_gravity,fluid.flow_rate,fluid.flow_units"
  while IFS=, read -r size roughness length p1 t gravity cp scfm _ _; do
    echo "$size,40,$roughness,$length,gas,$t,$p1,$cp,cp,$gravity,$scfm,SCFM"
  done <reference.txt
} >lines.csv

# Every row of `calc --csv` against its reference row; prints what is wrong.
check_rows() {
  awk -F, -v want_method="$1" '
    NR == FNR { drop[FNR + 1] = $10; outlet[FNR + 1] = $9; next }
    FNR == 1 { for (i = 1; i <= NF; i++) at[$i] = i; next }
    {
      where = "row " FNR - 1 " (" $1 ")"
      if ($at["method"] != want_method) print where ": method " $at["method"]
      if (want_method != "exact") next
      if (drop[FNR] == "") {
        if ($at["pressure_drop_psi"] != "" || $at["outlet_pressure_psia"] != "")
          print where ": beyond choked flow, yet a drop " $at["pressure_drop_psi"]
        if ($at["choked"] != "true") print where ": choked " $at["choked"] ", want true"
        if (index($at["notes"], "Beyond choked flow: this line passes at most ") != 1)
          print where ": notes " $at["notes"]
        next
      }
      if ($at["choked"] != "false") print where ": choked " $at["choked"] ", want false"
      share = ($at["pressure_drop_psi"] - drop[FNR]) / drop[FNR]
      if (share < -0.001 || share > 0.001)
        print where ": drop " $at["pressure_drop_psi"] ", fluids " drop[FNR]
      share = ($at["outlet_pressure_psia"] - outlet[FNR]) / outlet[FNR]
      if (share < -0.001 || share > 0.001)
        print where ": outlet " $at["outlet_pressure_psia"] ", fluids " outlet[FNR]
    }' reference.txt -
}

for method in exact program; do
  problems=$("$zelvo" calc --csv --method "$method" lines.csv | check_rows "$method")
  [[ -z $problems ]] || cli_fail "zelvo calc --csv --method $method:"$'\n'"$problems"
done
problems=$("$zelvo" calc --csv lines.csv | check_rows program)
[[ -z $problems ]] || cli_fail "default method: $problems"

expect_run 2 stderr "--method is exact or program, not 'fast'" calc --method fast lines.csv
expect_run 2 stderr "option '--method' needs a value"          calc lines.csv --method
expect_run 0 stdout '"method": "exact"'                        calc --json --method exact lines.csv
cli_finish exact_method_test
