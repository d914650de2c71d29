#!/usr/bin/perl
# Reads a pane captured with its colours (tmux capture-pane -p -e -N) on
# standard input and tells what a person sees in it.
#
#   screen_cells.pl seen WIDTH     every row, WIDTH cells, as a person sees
#                                  it: each character with its look written
#                                  where the look changes; of a blank only
#                                  the colour that shows (its background, its
#                                  foreground in reverse video). Rows are
#                                  filled out with blanks in the default
#                                  colours (tmux leaves out what was erased at
#                                  a row's end).
#   screen_cells.pl at ROW COLUMN  the look of one cell, 1-based:
#                                  "fg=37 bg=44 bold=0 dim=0 reverse=0 blink=0"
#
# Colours read as SGR codes: 30-37 and 90-97 foreground, 40-47 and 100-107
# background, 39 and 49 the defaults; 256-colour forms below 16 alike.
use strict;
use warnings;

binmode STDIN,  ':encoding(UTF-8)';
binmode STDOUT, ':encoding(UTF-8)';

my ($mode, @arguments) = @ARGV;
die "usage: $0 seen WIDTH | at ROW COLUMN\n"
  unless defined $mode && ($mode eq 'seen' || $mode eq 'at') && @arguments == ($mode eq 'seen' ? 1 : 2);

my @attributes = qw(bold dim underline blink reverse);
my %plain = (fg => 39, bg => 49, map { $_ => 0 } @attributes);
my %pen = %plain;

sub colour {
    my ($index, $base) = @_;    # a 256-colour index; base 30 or 40
    return $index < 8 ? $base + $index : $index < 16 ? $base + 60 + $index - 8 : "$base:$index";
}

sub sgr {
    my @codes = map { $_ eq '' ? 0 : $_ } split /;/, $_[0], -1;
    @codes = (0) unless @codes;
    while (@codes) {
        my $code = shift @codes;
        if    ($code == 0)  { %pen = %plain }
        elsif ($code == 1)  { $pen{bold} = 1 }
        elsif ($code == 2)  { $pen{dim} = 1 }
        elsif ($code == 22) { $pen{bold} = $pen{dim} = 0 }
        elsif ($code == 4)  { $pen{underline} = 1 }
        elsif ($code == 24) { $pen{underline} = 0 }
        elsif ($code == 5)  { $pen{blink} = 1 }
        elsif ($code == 25) { $pen{blink} = 0 }
        elsif ($code == 7)  { $pen{reverse} = 1 }
        elsif ($code == 27) { $pen{reverse} = 0 }
        elsif (($code >= 30 && $code <= 37) || ($code >= 90 && $code <= 97) || $code == 39) {
            $pen{fg} = $code;
        }
        elsif (($code >= 40 && $code <= 47) || ($code >= 100 && $code <= 107) || $code == 49) {
            $pen{bg} = $code;
        }
        elsif ($code == 38 || $code == 48) {
            my $kind = shift(@codes) // 0;
            my $value = $kind == 5 ? colour(shift(@codes) // 0, $code - 8) : join(':', 'rgb', splice(@codes, 0, 3));
            $pen{ $code == 38 ? 'fg' : 'bg' } = $value;
        }
    }
}

# What of the pen shows on a cell holding `character`.
sub look {
    my ($character) = @_;
    if ($character eq ' ') {
        my $shows = $pen{reverse} ? "r:$pen{fg}" : $pen{bg};
        return $pen{underline} ? "$shows,u" : $shows;
    }
    return join ',', $pen{fg}, $pen{bg}, map { $pen{$_} ? substr($_, 0, 2) : '' } @attributes;
}

my $row = 0;
while (my $line = <STDIN>) {
    chomp $line;
    ++$row;
    my ($column, $shown, $last_look) = (0, '', '');
    my $put = sub {
        my ($character) = @_;
        ++$column;
        if ($mode eq 'at' && $row == $arguments[0] && $column == $arguments[1]) {
            print join(' ', "fg=$pen{fg}", "bg=$pen{bg}", map { "$_=$pen{$_}" } qw(bold dim reverse blink)), "\n";
            exit 0;
        }
        my $look = look($character);
        $shown .= "{$look}" if $look ne $last_look;
        $last_look = $look;
        $shown .= $character;
    };
    while (length $line) {
        if ($line =~ s/^\e\[([0-9;]*)m//) {
            sgr($1);
        }
        else {
            $put->(substr($line, 0, 1, ''));
        }
    }
    next unless $mode eq 'seen';
    my %held = %pen;
    %pen = %plain;
    $put->(' ') while $column < $arguments[0];
    %pen = %held;
    print "$shown\n";
}
if ($mode eq 'at') {
    # Past what tmux captured: a blank in the default colours.
    print "fg=39 bg=49 bold=0 dim=0 reverse=0 blink=0\n";
}
