// "Chromatogram Injections": a tab per injection, the selected one's picture and peaks, and a card
// per injection beside it. The plot is not drawn from the data: every injection shows the same
// picture. Only the two cards whose selection changes redraw on a switch.
import { memo, useMemo } from 'react';
import { Box, Card, CardActionArea, CardContent, Chip, Tab, Table, TableCell, TableContainer, TableHead, TableRow, Tabs, Typography } from '@mui/material';
import type { Injection, Peak } from '../../core/services/QcService.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { LiveCell, LiveRow, LiveTableBody } from '../../core/ui/LiveTableBody.tsx';
import { peaksOf, peakStatusColour, rtStatusColour, text, type ChipColour } from './analysis.ts';

const PICTURE = '/images/hplc.png';

const PEAK_HEAD = ['Peak ID', 'Area', 'Retention (min)', 'NTP', 'Tailing', 'Peak Status', 'RT Status'] as const;

// Status chips drawn by the table's own style sheet: an injection of hundreds of peaks is drawn
// with plain cells, not one styled component per cell.
const PEAK_TABLE_SX = {
  '& .status': { display: 'inline-block', px: 1, py: 0.25, borderRadius: 4, fontSize: 12, lineHeight: '18px', color: '#fff' },
  '& .status.success': { bgcolor: 'success.main' },
  '& .status.error': { bgcolor: 'error.main' },
  '& .status.default': { bgcolor: 'action.selected', color: 'text.primary' },
} as const;

function Status({ word, colour }: { word: unknown; colour: ChipColour }) {
  return <span className={`status ${colour}`}>{displayText(word)}</span>;
}

const PeakTable = memo(function PeakTable({ peaks }: { peaks: readonly Peak[] }) {
  return (
    <TableContainer>
      <Table size="small" aria-label="Peak Data" sx={PEAK_TABLE_SX}>
        <TableHead>
          <TableRow>
            {PEAK_HEAD.map((h) => (
              <TableCell key={h} sx={{ fontWeight: 700 }}>
                {h}
              </TableCell>
            ))}
          </TableRow>
        </TableHead>
        <LiveTableBody>
          {peaks.map((p, i) => (
            <LiveRow key={`${displayText(p.peak_id, '')}#${i}`}>
              <LiveCell>{displayText(p.peak_id)}</LiveCell>
              <LiveCell>{displayText(p.sample_area)}</LiveCell>
              <LiveCell>{displayText(p.sample_retention)}</LiveCell>
              <LiveCell>{displayText(p.sample_ntp)}</LiveCell>
              <LiveCell>{displayText(p.sample_tailing)}</LiveCell>
              <LiveCell>
                <Status word={p.peak_status} colour={peakStatusColour(p.peak_status)} />
              </LiveCell>
              <LiveCell>
                <Status word={p.rt_status} colour={rtStatusColour(p.rt_status)} />
              </LiveCell>
            </LiveRow>
          ))}
        </LiveTableBody>
      </Table>
    </TableContainer>
  );
});

function Picture({ name }: { name: string }) {
  return <Box component="img" src={PICTURE} alt={`Chromatogram ${name}`} sx={{ width: '100%', maxHeight: 240, objectFit: 'contain', display: 'block' }} />;
}

const InjectionCard = memo(function InjectionCard({ name, peaks, selected, onSelect, index }: { name: string; peaks: number; selected: boolean; index: number; onSelect(index: number): void }) {
  return (
    <Card variant="outlined" sx={{ borderColor: selected ? 'primary.main' : undefined, borderWidth: selected ? 2 : 1 }}>
      <CardActionArea onClick={() => onSelect(index)} aria-pressed={selected} aria-label={`Injection ${name}`}>
        <CardContent>
          <Typography variant="subtitle2" noWrap>
            {name}
          </Typography>
          <Typography variant="caption" color="text.secondary">
            Peaks: {peaks}
          </Typography>
          <Picture name={name} />
        </CardContent>
      </CardActionArea>
    </Card>
  );
});

export interface PeakViewProps {
  injections: readonly Injection[];
  selected: number;
  onSelect(index: number): void;
}

export const PeakView = memo(function PeakView({ injections, selected, onSelect }: PeakViewProps) {
  const summary = useMemo(() => injections.map((inj) => ({ name: text(inj.file_name), peaks: peaksOf(inj) })), [injections]);
  const index = selected < summary.length ? selected : 0;
  const shown = summary[index];
  return (
    <Box sx={{ mt: 2 }}>
      <Typography variant="subtitle1" sx={{ fontWeight: 700 }}>
        Chromatogram Injections
      </Typography>
      {shown && (
        <Box sx={{ display: 'grid', gap: 2, gridTemplateColumns: { xs: '1fr', lg: '2fr 1fr' }, alignItems: 'start' }}>
          <Box sx={{ minWidth: 0 }}>
            <Tabs value={index} onChange={(_, next: number) => onSelect(next)} variant="scrollable" scrollButtons="auto">
              {summary.map((s, i) => (
                <Tab
                  key={i}
                  value={i}
                  label={
                    <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
                      <span>{s.name}</span>
                      <Chip size="small" label={`Peaks: ${s.peaks.length}`} />
                    </Box>
                  }
                />
              ))}
            </Tabs>
            <Box sx={{ mt: 2 }} role="tabpanel" aria-label={shown.name}>
              <Typography variant="subtitle2">{shown.name}</Typography>
              <Picture name={shown.name} />
              {shown.peaks.length > 0 && (
                <>
                  <Typography variant="subtitle2" sx={{ mt: 2 }}>
                    Peak Data
                  </Typography>
                  <PeakTable peaks={shown.peaks} />
                </>
              )}
            </Box>
          </Box>
          <Box>
            <Typography variant="subtitle2" sx={{ mb: 1 }}>
              All Injections
            </Typography>
            <Box sx={{ display: 'grid', gap: 1, gridTemplateColumns: 'repeat(auto-fill, minmax(160px, 1fr))' }}>
              {summary.map((s, i) => (
                <InjectionCard key={i} index={i} name={s.name} peaks={s.peaks.length} selected={i === index} onSelect={onSelect} />
              ))}
            </Box>
          </Box>
        </Box>
      )}
    </Box>
  );
});
